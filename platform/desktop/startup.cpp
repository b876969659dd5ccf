#include "desktop/startup.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QtGlobal>

#include <cmath>
#include <cstdio>
#include <cstdlib>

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

} // namespace

void platform::LeaveOutUnusableScales()
{
    for (const Range &range : Usable)
        LeaveOutIfUnusable(range);
}

void platform::GuardStartUp()
{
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
}
