#include "pause.h"

#include <QEventLoop>
#include <QTimer>

// A local event loop, not a blocking sleep: the window must repaint when uncovered, and on
// Wayland its frames are sent only while an event loop runs. QEventLoop::exec returns at once
// after QCoreApplication::quit, so a closed program finishes a run without waiting.
void platform::Sleep(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}
