#pragma once

#include "announcer.h"
#include "bitmapcanvas.h"
#include "replay.h"

#include <QImage>
#include <QWidget>

#include <memory>

// The drawing area: holds no picture until something draws on it, then owns a bitmap in
// device pixels that it keeps and repaints from, one bitmap pixel to one screen pixel. Painted
// at another device pixel ratio than the bitmap was made for, as on a screen of another scale,
// it shows the drawing it was last given (Draw) drawn again for that ratio.
class PictureHolder : public QWidget, public DrawingArea
{
    Q_OBJECT

  public:
    explicit PictureHolder(QWidget *parent = nullptr);
    ~PictureHolder() override;
    Q_DISABLE_COPY_MOVE(PictureHolder)

    int DeviceWidth() const override;
    int DeviceHeight() const override;
    Canvas &GetCanvas() override;
    void SetBitmapSize(int width, int height) override;
    void Update() override;
    // What it shows becomes the area's accessible description; the news is announced.
    void Describe(const std::string &shown, const std::string &news) override;
    std::string Translated(const char *text) const override;
    // In the default locale, which the program sets to the user's in the language it speaks.
    std::string Number(int number) const override;

    // Runs `drawing` on the area, and keeps it to draw again at other device pixel ratios.
    void Draw(const Drawing &drawing, const SleepFunction &sleep);

    // Null until the first drawing.
    const QImage &Bitmap() const { return bitmap; }

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QSize DeviceSize(qreal ratio) const;
    // Marks the area, and the window's pixel around it, to be painted: now, or soon.
    void Changed(bool now);
    // The picture to show on `size` device pixels at `ratio`, drawn again if need be.
    const QImage &Shown(qreal ratio, QSize size);
    const QImage &RunSoFar(QSize size);

    QImage bitmap;
    qreal bitmapRatio = 1; // the device pixel ratio the bitmap was sized for
    Drawing drawing;       // the last one run, if any
    bool running = false;
    int described = 0; // the states it has described so far
    QImage soFar;      // while it runs, what it has drawn so far, at another ratio or size
    int soFarStates = 0;
    std::unique_ptr<BitmapCanvas> canvas;
    Announcer *announcer;
};
