#include "desktop/startup.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QWidget>
#include <QtGlobal>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

struct Range
{
    const char *name;
    double lowest;
    double highest;
};

// What Qt can draw a window with: beyond these a window takes gigabytes, or its text takes
// minutes to lay out.
constexpr Range Usable[] = {{"QT_SCALE_FACTOR", 0.1, 16}, {"QT_FONT_DPI", 24, 960}};

void LeaveOutIfUnusable(const Range &range)
{
    if (!qEnvironmentVariableIsSet(range.name))
        return;
    bool number = false;
    const QByteArray value = qgetenv(range.name);
    const double set = value.toDouble(&number);
    if (number && std::isfinite(set) && set >= range.lowest && set <= range.highest)
        return;
    std::fprintf(stderr, "pentarc: %s=%s is left out: Qt can use %g to %g\n", range.name,
                 value.constData(), range.lowest, range.highest);
    qunsetenv(range.name);
}

// Where it was said: Qt's file, function and category names, which live as long as Qt.
struct Said
{
    QtMsgType type;
    const char *file;
    int line;
    const char *function;
    const char *category;
    QString message;
};

QtMessageHandler earlier = nullptr;
QList<Said> *saidMeanwhile = nullptr;

QString Environment(const char *name)
{
    return qEnvironmentVariable(name);
}

// What the window system Qt tried lacks, from what Qt said as it tried, and what to do.
QString Missing(const QString &said)
{
    const QRegularExpression unknown("Could not find the Qt platform plugin \"([^\"]*)\"");
    if (const auto match = unknown.match(said); match.hasMatch())
        return QString("no window system \"%1\" in this Qt; the usual are xcb and wayland")
            .arg(match.captured(1));
    if (said.contains("wl_display"))
        return QString("no Wayland compositor at WAYLAND_DISPLAY=\"%1\": start one, or unset "
                       "QT_QPA_PLATFORM to use X11")
            .arg(Environment("WAYLAND_DISPLAY"));
    if (Environment("DISPLAY").isEmpty() && Environment("WAYLAND_DISPLAY").isEmpty())
        return "no display: DISPLAY and WAYLAND_DISPLAY are unset; start Pentarc in a desktop "
               "session";
    return QString("cannot open display \"%1\": is an X server running there, and may this "
                   "user use it?")
        .arg(Environment("DISPLAY"));
}

void Hold(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        saidMeanwhile->append(
            {type, context.file, context.line, context.function, context.category, message});
        return;
    }
    QString said;
    for (const Said &each : *saidMeanwhile)
        said += each.message + '\n';
    std::fprintf(stderr, "pentarc: %s\n", qPrintable(Missing(said)));
    std::fflush(stderr);
    std::_Exit(1);
}

// What start-up waits for: the window system while the application is made, then the session
// bus, which the accessibility bridge joins as the window's controls are made.
enum class Waiting { WindowSystem, Bus, Nothing };

class StartUpWatch
{
  public:
    StartUpWatch() = default;
    ~StartUpWatch() { Now(Waiting::Nothing); } // also where the program ends before its window
    StartUpWatch(const StartUpWatch &) = delete;
    StartUpWatch &operator=(const StartUpWatch &) = delete;
    void Start();
    void Now(Waiting what);

  private:
    void Watch();

    std::mutex mutex;
    std::condition_variable changed;
    Waiting waiting = Waiting::WindowSystem;
    std::thread watcher;
};

StartUpWatch watch;

QByteArray SessionBus()
{
    return "the session bus at DBUS_SESSION_BUS_ADDRESS=\"" + qgetenv("DBUS_SESSION_BUS_ADDRESS") +
           "\"";
}

// While the application is made, Qt 6.8 asks the session bus for the desktop's settings too.
QByteArray WhatDoesNotAnswer(Waiting what)
{
    if (what == Waiting::Bus)
        return SessionBus() + ", or the accessibility bus it names,";
    const QByteArray bus = qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")
                               ? QByteArray()
                               : ", or " + SessionBus() + ",";
    if (qgetenv("QT_QPA_PLATFORM").startsWith("wayland") ||
        (qEnvironmentVariableIsEmpty("DISPLAY") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")))
        return "the Wayland compositor at WAYLAND_DISPLAY=\"" + qgetenv("WAYLAND_DISPLAY") + "\"" +
               bus;
    return "the X server at DISPLAY=\"" + qgetenv("DISPLAY") + "\"" + bus;
}

void StartUpWatch::Start()
{
    watcher = std::thread(&StartUpWatch::Watch, this);
}

void StartUpWatch::Now(Waiting what)
{
    {
        const std::lock_guard<std::mutex> lock(mutex);
        waiting = what;
    }
    changed.notify_one();
    if (what == Waiting::Nothing && watcher.joinable())
        watcher.join();
}

// Each thing waited for is named once, after 10 s.
void StartUpWatch::Watch()
{
    constexpr std::chrono::seconds Named(10);
    std::unique_lock<std::mutex> lock(mutex);
    while (waiting != Waiting::Nothing) {
        const Waiting what = waiting;
        if (changed.wait_for(lock, Named, [&] { return waiting != what; }))
            continue;
        std::fprintf(stderr, "pentarc: %s has not answered in 10 s; still waiting\n",
                     WhatDoesNotAnswer(what).constData());
        changed.wait(lock, [&] { return waiting != what; });
    }
}

} // namespace

bool platform::FitsInMemory(const QWidget &window)
{
    const qreal ratio = window.devicePixelRatioF();
    const double pixels = window.width() * ratio * window.height() * ratio;
    constexpr double Copies = 3; // the window's back buffer, the drawing, its picture on screen
    const double bytes = pixels * 4 * Copies;
    void *room = bytes < double(SIZE_MAX) ? std::malloc(std::size_t(bytes)) : nullptr;
    std::free(room);
    if (room)
        return true;
    std::fprintf(stderr,
                 "pentarc: a window of %.0f by %.0f pixels (at scale %g) does not fit in "
                 "the memory there is; try a smaller QT_SCALE_FACTOR\n",
                 window.width() * ratio, window.height() * ratio, ratio);
    return false;
}

void platform::LeaveOutUnusableScales()
{
    for (const Range &range : Usable)
        LeaveOutIfUnusable(range);
}

void platform::GuardStartUp()
{
    watch.Start();
    saidMeanwhile = new QList<Said>;
    earlier = qInstallMessageHandler(Hold);
}

void platform::StartedUp()
{
    qInstallMessageHandler(earlier);
    for (const Said &each : *saidMeanwhile) {
        const QMessageLogContext context(each.file, each.line, each.function, each.category);
        qt_message_output(each.type, context, each.message);
    }
    delete saidMeanwhile;
    saidMeanwhile = nullptr;
    watch.Now(Waiting::Bus);
}

void platform::Shown()
{
    watch.Now(Waiting::Nothing);
}
