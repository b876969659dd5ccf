#include "logicalsize.h"

#include <QEvent>
#include <QResizeEvent>
#include <QTimer>
#include <QWidget>

#include <cmath>

namespace {

class LogicalSizeKeeper : public QObject
{
  public:
    explicit LogicalSizeKeeper(QWidget &window)
        : QObject(&window), window(window), size(window.size()), ratio(window.devicePixelRatioF())
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void Resized(QSize now);
    void RatioMayHaveFollowed();

    QWidget &window;
    QSize size;  // the size it had, in its own pixels
    qreal ratio; // at this device pixel ratio
    // A resize at an unchanged ratio, which the ratio may yet follow: the size before it.
    QSize before;
};

// Whether `a` at ratio `ra` and `b` at ratio `rb` take the same device pixels, within a pixel
// each way for the rounding of the ratio's scaling.
bool SameDevicePixels(QSize a, qreal ra, QSize b, qreal rb)
{
    const qreal slack = std::max(ra, rb);
    return std::abs(a.width() * ra - b.width() * rb) <= slack &&
           std::abs(a.height() * ra - b.height() * rb) <= slack;
}

bool LogicalSizeKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &window)
        return false;
    if (event->type() == QEvent::Resize)
        Resized(static_cast<QResizeEvent *>(event)->size());
    else if (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Paint)
        RatioMayHaveFollowed();
    return false;
}

// Qt 6.4 resizes the window at the new ratio; put the size back after the platform has
// finished with the move, not inside its resize.
void LogicalSizeKeeper::Resized(QSize now)
{
    const qreal nowRatio = window.devicePixelRatioF();
    if (qFuzzyCompare(nowRatio, ratio)) {
        if (now == size)
            return;
        before = size;
        size = now;
        // The ratio, if it follows, comes before the event loop turns again.
        QTimer::singleShot(0, this, [this] {
            RatioMayHaveFollowed();
            before = QSize();
        });
        return;
    }
    before = QSize();
    const bool keptInDevicePixels = now != size && SameDevicePixels(now, nowRatio, size, ratio);
    ratio = nowRatio;
    if (!keptInDevicePixels) {
        size = now;
        return;
    }
    QTimer::singleShot(0, this, [this, wanted = size] { window.resize(wanted); });
}

// Qt 6.8 resizes the window first and changes its ratio after: what the two add up to is seen
// once the ratio has changed.
void LogicalSizeKeeper::RatioMayHaveFollowed()
{
    const qreal nowRatio = window.devicePixelRatioF();
    if (!before.isValid() || qFuzzyCompare(nowRatio, ratio))
        return;
    const QSize wanted = before;
    // Otherwise the resize was one of its own, and a resize at the new ratio may yet come.
    if (window.size() != size || !SameDevicePixels(size, nowRatio, wanted, ratio))
        return;
    before = QSize();
    ratio = nowRatio;
    size = wanted;
    window.resize(wanted);
}

} // namespace

void platform::KeepLogicalSize(QWidget &window)
{
    new LogicalSizeKeeper(window);
}
