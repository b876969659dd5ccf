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

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &window && event->type() == QEvent::Resize)
            Resized(static_cast<QResizeEvent *>(event)->size());
        return false;
    }

  private:
    void Resized(QSize now);
    bool SameDevicePixels(QSize now, qreal nowRatio) const;

    QWidget &window;
    QSize size;  // the size it had, in its own pixels
    qreal ratio; // at this device pixel ratio
};

// Within a pixel each way, for the rounding of the ratio's scaling.
bool LogicalSizeKeeper::SameDevicePixels(QSize now, qreal nowRatio) const
{
    return std::abs(now.width() * nowRatio - size.width() * ratio) <= nowRatio &&
           std::abs(now.height() * nowRatio - size.height() * ratio) <= nowRatio;
}

// Put back after the platform has finished with the move, not inside its resize.
void LogicalSizeKeeper::Resized(QSize now)
{
    const qreal nowRatio = window.devicePixelRatioF();
    const bool keptInDevicePixels =
        !qFuzzyCompare(nowRatio, ratio) && now != size && SameDevicePixels(now, nowRatio);
    ratio = nowRatio;
    if (!keptInDevicePixels) {
        size = now;
        return;
    }
    QTimer::singleShot(0, this, [this, wanted = size] { window.resize(wanted); });
}

} // namespace

void platform::KeepLogicalSize(QWidget &window)
{
    new LogicalSizeKeeper(window);
}
