#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>

namespace platform {

struct PictureLetter
{
    char text;
    QPointF centre; // in the picture's pixels
};

// The letters of the reference picture, each centred in the area it names; D sits 2 pixels
// right of the middle of its area so that its bowl clears the black ring.
inline constexpr PictureLetter ReferenceLetters[] = {
    {'A', {37, 40}},  {'B', {58, 60}},  {'C', {79, 85}},  {'D', {97, 58}},  {'E', {114, 42}},
    {'F', {136, 62}}, {'G', {153, 83}}, {'H', {175, 59}}, {'I', {191, 42}},
};

// The window's reference picture: the five interlaced rings with their nine areas lettered A
// to I, on the memo's cream, at the size the form gives it, drawn at `ratio` device pixels to
// the pixel, so that its edges stay one device pixel wide at any screen density.
QImage DrawReferencePicture(qreal ratio);

// The same picture as the build saved it at `ratio`, its pixels where they lie in the program's
// file; null at a ratio it was not saved at.
QImage EmbeddedReferencePicture(qreal ratio);

} // namespace platform

// Shows the reference picture at its own size, drawn for the device pixel ratio of the screen
// it is painted on, and drawn again when that ratio changes. At the ratios the build saved the
// drawing at (1 and 2) it shows the program's embedded copy instead.
class ReferencePicture : public QWidget
{
    Q_OBJECT

  public:
    explicit ReferencePicture(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(ReferencePicture)

    QSize sizeHint() const override;
    // The picture for this ratio, kept until a paint asks for another.
    const QImage &Picture(qreal ratio);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QImage picture;
};
