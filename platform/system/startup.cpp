#include "startup.h"

#include "addresslimit.h"
#include "memoryroom.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QWidget>
#include <QtGlobal>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <new>
#include <system_error>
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
QList<Said> *saidMeanwhile = nullptr; // while the application is made

// Where memory runs short at start-up, Qt's threads fail to start and leave it waiting for
// them for ever, its allocations throw where nothing catches them, and its fonts come out
// missing. The line that says so is made while there is memory to make it.
char shortOfMemory[320] =
    "pentarc: not enough memory to start; close other programs, or add memory\n";
std::terminate_handler earlierTerminate = nullptr;

// What start-up takes with no limit, in kB, with room to spare (some 250 MB on Qt 6.4).
constexpr unsigned long long StartsWithinKb = 300000;

void MakeShortOfMemoryLine()
{
    if (const unsigned long long limit = platform::AddressSpaceLimitKb())
        std::snprintf(shortOfMemory, sizeof shortOfMemory,
                      "pentarc: not enough memory to start: its address space is limited to %llu "
                      "kB (ulimit -v); raise the limit to %llu kB or more\n",
                      limit, StartsWithinKb);
}

[[noreturn]] void SayShortOfMemory()
{
    std::fputs(shortOfMemory, stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

bool ThrownForWantOfMemory()
{
    try {
        if (const std::exception_ptr thrown = std::current_exception())
            std::rethrow_exception(thrown);
    } catch (const std::bad_alloc &) {
        return true;
    } catch (...) {
        return false;
    }
    return false;
}

// An allocation that nothing catches ends start-up here rather than in an abort.
[[noreturn]] void EndUncaught()
{
    if (ThrownForWantOfMemory())
        SayShortOfMemory();
    earlierTerminate();
    std::abort();
}

// What start-up takes beyond the program's code and libraries, mapped before it starts: some
// 45 MB where a limit leaves it no more, with room to spare. Asked of the allocator at once:
// where it says no, start-up would fail half-way, in ways that name other faults (no display,
// no font) or none at all.
constexpr std::size_t StartUpTakes = std::size_t(64) << 20;

// Qt says so, and then waits for the thread that never started.
bool ThreadFailedToStart(const QString &message)
{
    return message.contains(QLatin1String("Thread creation error"));
}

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
    if (ThreadFailedToStart(message))
        SayShortOfMemory();
    if (!saidMeanwhile)
        return earlier(type, context, message);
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
    try {
        watcher = std::thread(&StartUpWatch::Watch, this);
    } catch (const std::system_error &) { // no room for the thread's stack
        SayShortOfMemory();
    }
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
    if (RoomFor(bytes))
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
    MakeShortOfMemoryLine();
    if (!RoomFor(StartUpTakes))
        SayShortOfMemory();
    earlierTerminate = std::set_terminate(EndUncaught);
    watch.Start();
    saidMeanwhile = new QList<Said>;
    earlier = qInstallMessageHandler(Hold);
}

void platform::StartedUp()
{
    const QList<Said> said = std::move(*saidMeanwhile);
    delete saidMeanwhile;
    saidMeanwhile = nullptr;
    for (const Said &each : said) {
        const QMessageLogContext context(each.file, each.line, each.function, each.category);
        qt_message_output(each.type, context, each.message);
    }
    watch.Now(Waiting::Bus);
}

void platform::Shown()
{
    watch.Now(Waiting::Nothing);
    qInstallMessageHandler(earlier);
    std::set_terminate(earlierTerminate);
}
