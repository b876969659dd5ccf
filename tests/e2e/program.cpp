#include "program.h"

#include "buildsettings.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace e2e {

Program::Program() : command(PENTARC_EXECUTABLE) {}

bool Program::Launch(const QProcessEnvironment &environment, const QStringList &arguments)
{
    process.setProcessEnvironment(environment);
    process.start(command, arguments);
    // Started means only that the command was launched; the callers wait for its window
    // separately.
    if (process.waitForStarted())
        return true;
    qWarning("%s did not start: %s", qPrintable(command), qPrintable(process.errorString()));
    return false;
}

namespace {

// Whether the program has ended in failure. A launcher, as Wine's for a shortcut, ends with 0
// once it has handed the program on, so such an end is no failure.
bool Failed(const QProcess &process)
{
    return process.state() == QProcess::NotRunning &&
           (process.exitStatus() == QProcess::CrashExit || process.exitCode() != 0);
}

// Waits until `seen`, at the most `withinMs`, or until the program ends in failure; false with
// a warning that says what it waited for in vain, and why.
bool WaitFor(const QProcess &process, const char *what, const std::function<bool()> &seen,
             int withinMs)
{
    // Kept apart from qWaitFor's result, which is also true when the process failed: the two
    // together tell seen, ended and timed out from each other. qWaitFor runs the event loop
    // between polls, which lets QProcess notice an exit.
    bool found = false;
    const bool foundOrEnded = QTest::qWaitFor(
        [&] {
            found = seen();
            return found || Failed(process);
        },
        withinMs);
    if (found)
        return true;
    if (foundOrEnded)
        qWarning("ended with exit code %d before it showed %s", process.exitCode(), what);
    else
        qWarning("not seen within %d ms: %s", withinMs, what);
    return false;
}

} // namespace

bool Program::Start(const QProcessEnvironment &environment, screenprobe::Probe &probe,
                    const QStringList &arguments, int findWithinMs)
{
    // The order matters: WindowPainted reads a pixel at the place of the window that FindWindow
    // stored. Each wait has the whole bound to itself, so the default of 30 s allows up to 60 s in
    // all.
    return Launch(environment, arguments) &&
           WaitFor(
               process, "the window", [&] { return probe.FindWindow(); }, findWithinMs) &&
           WaitFor(
               process, "the window painted", [&] { return probe.WindowPainted(); }, findWithinMs);
}

bool Program::StartInside(const QProcessEnvironment &environment, screenprobe::Probe &probe,
                          const QByteArray &outerClass, int scale)
{
    // Needs no second wait for painting, as FindWindowInside succeeds only once it sees the
    // reference picture's cream on the screen.
    return Launch(environment, {}) &&
           WaitFor(
               process, "the window inside its compositor's",
               [&] { return probe.FindWindowInside(outerClass, scale); }, 10000);
}

void Program::ExitsCleanly(int withinMs)
{
    QVERIFY2(process.waitForFinished(withinMs), "still running");
    // Checked before the exit code, which means something only after a normal exit.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

void Program::Kill()
{
    // Does nothing once the process has ended, so the destructor may call it after a test already
    // has. Waiting after the kill keeps the QProcess from being destroyed while its child still
    // runs.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
}

StandInOpener::StandInOpener()
{
    const QString opener = folder.filePath("xdg-open");
    // Stops at the first step that fails, so `made` is true only when the copy is in place and can
    // be executed, as a lookup on the PATH needs.
    made = folder.isValid() && QFile::copy(PENTARC_TEST_OPENER, opener) &&
           QFile::setPermissions(opener, QFile::ReadOwner | QFile::ExeOwner);
}

void StandInOpener::PutIn(QProcessEnvironment &environment) const
{
    // Put in front, as the first match on the PATH wins; the rest stays for whatever else the
    // program runs.
    environment.insert("PATH", folder.path() + ":" + environment.value("PATH"));
    environment.remove("BROWSER"); // so that nothing else opens it
}

QStringList StandInOpener::Opened() const
{
    QFile log(folder.filePath("opened"));
    // No log to open, as before anything was asked for, gives an empty list.
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
}

void CloseMidRunWithClicksHeld(screenprobe::Probe &probe, Program &program,
                               const std::function<void()> &close)
{
    probe.ClickButton();
    // The run must be seen to have begun before the next clicks, or they would not be clicks made
    // during it.
    QTRY_COMPARE_WITH_TIMEOUT(probe.State(), 1, 5000);
    for (int i = 0; i < 3; ++i)
        probe.ClickButton();
    QTRY_COMPARE_WITH_TIMEOUT(probe.State(), 3, 5000);
    QCOMPARE(program.Process().state(), QProcess::Running);

    QElapsedTimer clock;
    clock.start();
    close();
    program.ExitsCleanly();
    // A failed check inside ExitsCleanly returns only from that function, so it has to be asked
    // about here.
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(clock.elapsed() < ExitWithinMs,
             qPrintable(QString("exited after %1 ms").arg(clock.elapsed())));
}

void ClickHeldDuringRunStartsAnother(screenprobe::Probe &probe, int watchMs,
                                     QList<screenprobe::Transition> &seen)
{
    // The second run shows state 3 as well; without this flag it would be clicked too, and a third
    // run would follow.
    bool clickedAgain = false;
    seen = probe.ClickButtonAndWatch(watchMs, 1500, [&](int state) {
        if (state == 3 && !clickedAgain) {
            clickedAgain = true;
            probe.ClickButton();
        }
    });
    QList<int> states = screenprobe::States(seen);
    states.removeAll(screenprobe::Finished); // the first run's last arc may be cleared unseen
    QCOMPARE(states,
             QList<int>({screenprobe::Blank, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8}));
    // Checked by itself, since removing the finished states above also took away the one that must
    // end the second run.
    QCOMPARE(seen.last().state, screenprobe::Finished);
}

void StartXclip(QProcess &xclip, const QByteArray &display, const QStringList &arguments)
{
    xclip.setProcessEnvironment(screenprobe::ProgramEnvironment(display));
    xclip.start("xclip", arguments);
}

QString Clipboard(const QByteArray &display)
{
    QProcess xclip;
    // As UTF-8: xclip still asks again for Latin-1 when its ask for UTF-8 is refused, as it can
    // be while a copy takes the clipboard, and every character outside Latin-1 then reads as "?".
    StartXclip(xclip, display, {"-o", "-selection", "clipboard", "-target", "UTF8_STRING"});
    xclip.waitForFinished(5000);
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

QProcessEnvironment WaylandEnvironment(const screenprobe::VirtualDisplay &display)
{
    QProcessEnvironment environment = screenprobe::ProgramEnvironment();
    // Without an X display named, the program cannot end up on the X server that the compositor
    // itself is shown on.
    environment.remove("DISPLAY");
    environment.insert("QT_QPA_PLATFORM", "wayland");
    environment.insert("WAYLAND_DISPLAY", screenprobe::VirtualDisplay::WaylandSocket);
    environment.insert("XDG_RUNTIME_DIR", display.RuntimeFolder());
    return environment;
}

QString WaylandClipboard(const screenprobe::VirtualDisplay &display)
{
    QProcess paste;
    paste.setProcessEnvironment(WaylandEnvironment(display));
    paste.start("wl-paste", {"--no-newline"});
    paste.waitForFinished(5000);
    return QString::fromUtf8(paste.readAllStandardOutput());
}

} // namespace e2e
