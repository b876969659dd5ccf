#pragma once

#include <QLabel>
#include <QUrl>

// A label that stands for a web address and reports a click on it: a left-button press and
// release both inside the label. With alignBottom set it keeps to its parent's bottom edge
// at its own height and the parent's full width, as the parent is resized. Its text colour
// is kept readable on the window's background, whatever the desktop's theme.
class LinkLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QUrl address READ address WRITE setAddress)
    Q_PROPERTY(bool alignBottom READ alignBottom WRITE setAlignBottom)

  public:
    explicit LinkLabel(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(LinkLabel)

    QUrl address() const { return target; }
    void setAddress(const QUrl &address) { target = address; }
    bool alignBottom() const { return bottomAligned; }
    void setAlignBottom(bool on);

  signals:
    void clicked();

  protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    void FollowBottomEdge();
    void KeepReadable();

    QUrl target;
    bool bottomAligned = false;
    bool pressed = false;
};
