#include "session.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace e2e {

namespace {

// The bounds on a second's pause as seen from outside: shorter, a pause was left out; longer,
// one was taken twice (or the event loop stalled as long).
constexpr double ShortestPauseMs = 100;
constexpr double LongestPauseMs = 1900;

} // namespace

Session::Session(QSize screen) : display(screen), probe(display.Name())
{
    StartBus();
}

Session::~Session()
{
    // Killed here, ahead of the bus: `bus` is declared after `program`, so the members' own
    // destruction would end the bus first, under a running program.
    program.Kill();
    if (bus.state() != QProcess::NotRunning) {
        bus.kill();
        bus.waitForFinished();
    }
}

// dbus-daemon prints the bus's address once it listens.
void Session::StartBus()
{
    bus.start("dbus-daemon", {"--session", "--nofork", "--nosyslog", "--print-address=1"});
    if (!bus.waitForStarted())
        return;
    QByteArray address;
    // The address may come in pieces, so it is gathered up to its newline. A timeout or the
    // daemon's end also stops the loop; with nothing read, busAddress stays empty and Ready
    // reports it.
    while (!address.endsWith('\n') && bus.waitForReadyRead(10000))
        address += bus.readAllStandardOutput();
    busAddress = QString::fromUtf8(address.trimmed());
}

void Session::PutOnBus(QProcessEnvironment &environment) const
{
    environment.insert("DBUS_SESSION_BUS_ADDRESS", busAddress);
}

bool Session::Ready() const
{
    if (!display.Started())
        qWarning("Xvfb did not start");
    else if (busAddress.isEmpty())
        qWarning("dbus-daemon did not start a session bus");
    else if (!probe.Connected())
        qWarning("the probe could not connect to %s", display.Name().constData());
    else if (!opener.Made())
        qWarning("the stand-in xdg-open could not be made");
    else
        return true;
    return false;
}

QProcessEnvironment Session::Environment(const QMap<QString, QString> &variables) const
{
    QProcessEnvironment environment = screenprobe::ProgramEnvironment(display.Name());
    opener.PutIn(environment);
    PutOnBus(environment);
    // Set last, so that a test's variables win over those set above.
    for (auto variable = variables.begin(); variable != variables.end(); ++variable)
        environment.insert(variable.key(), variable.value());
    return environment;
}

QProcessEnvironment Session::WaylandEnvironment() const
{
    QProcessEnvironment environment = e2e::WaylandEnvironment(display);
    opener.PutIn(environment);
    PutOnBus(environment);
    return environment;
}

bool Session::Start(const QProcessEnvironment &environment)
{
    return program.Start(environment, probe);
}

bool Session::StartOnWayland(QProcessEnvironment environment, int scale)
{
    if (!display.StartWaylandCompositor(scale)) {
        qWarning("weston did not start");
        return false;
    }
    environment.insert("WAYLAND_DEBUG", "client"); // on standard error
    program.Process().setStandardErrorFile(WaylandLogPath());
    return program.StartInside(environment, probe, WaylandOutput, scale) &&
           WaitForPointerEntry(QPoint(1020, 760) * scale);
}

QString Session::WaylandLogPath() const
{
    return display.RuntimeFolder() + "/program.log";
}

QByteArray Session::WaylandLog() const
{
    QFile log(WaylandLogPath());
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

// A click reaches the program only once weston has given it the pointer, which weston 14 does
// some time after the first paint (weston 10 at once). Weston follows the pointer only once it
// has entered its output window, and hands it to the program on a motion into the window.
bool Session::WaitForPointerEntry(QPoint outsideWindow)
{
    // libwayland names the object "wl_pointer@3" (Debian 12) or "wl_pointer#3" (Debian 13).
    static const QRegularExpression entry(R"(wl_pointer\S*\.enter\()");
    const QDeadlineTimer deadline(10000);
    while (!entry.match(QString::fromLatin1(WaylandLog())).hasMatch()) {
        if (deadline.hasExpired()) {
            qWarning("weston never gave the program the pointer");
            return false;
        }
        probe.MovePointer(outsideWindow);
        probe.MovePointer(probe.ClientOrigin());
        QTest::qWait(100);
    }
    return true;
}

void VerifySecondApart(const QList<screenprobe::Transition> &seen, int from)
{
    // Starts at 1 at the earliest, as each state is compared with the one before it.
    for (int i = qMax(from, 1); i < seen.size(); ++i) {
        const double interval = seen[i].ms - seen[i - 1].ms;
        QVERIFY2(interval > ShortestPauseMs && interval < LongestPauseMs,
                 qPrintable(QString("state %1 after %2 ms").arg(seen[i].state).arg(interval)));
    }
}

void VerifyNineStatesASecondApart(const QList<screenprobe::Transition> &seen)
{
    using screenprobe::Blank;
    // Comes first because it also proves that there are ten entries, which the indexing below
    // relies on.
    QCOMPARE(screenprobe::States(seen), QList<int>({Blank, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    QVERIFY2(seen[1].ms < 1000, qPrintable(QString("first state after %1 ms").arg(seen[1].ms)));
    VerifySecondApart(seen, 2);
    // A timer never ends a pause early: a run much shorter than its eight has left one out.
    const double run = seen.last().ms;
    // Eight pauses make about 8000 ms; with one left out, some 7000 ms, the run fails here even if
    // its intervals pass the wider bounds.
    QVERIFY2(run > 7700 && run < 12000, qPrintable(QString("the run took %1 ms").arg(run)));
}

} // namespace e2e
