#pragma once

#include "screenprobe.h"

#include <QByteArray>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <utility>

// What the end-to-end tests share: the program under test in a process of its own, and the
// stand-ins and settings it runs with.
namespace e2e {

// The program under test. Whatever a test leaves, it ends with the test: killed if it still
// runs. Its channels are the test's to set, on Process(), before it starts.
class Program
{
  public:
    // The program the build made; or another command that shows its window, such as Wine
    // with a Windows build's path among the arguments.
    Program();
    explicit Program(QString command) : command(std::move(command)) {}
    ~Program() { Kill(); }
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    QProcess &Process() { return process; }
    // Starts it and waits until the probe finds its window, by its title, painted; true once
    // it does, false with a warning that says what it waited for in vain, as soon as it ends
    // or `findWithinMs` pass for each. A start that takes a fraction of a second may take
    // many times that on a loaded machine; only a program that never shows its window takes
    // the whole bound.
    bool Start(const QProcessEnvironment &environment, screenprobe::Probe &probe,
               const QStringList &arguments = {}, int findWithinMs = 30000);
    // The same for a window shown inside the top-level window of this X11 class, such as a
    // nested compositor's output, at `scale` device pixels to its pixel.
    bool StartInside(const QProcessEnvironment &environment, screenprobe::Probe &probe,
                     const QByteArray &outerClass, int scale = 1);
    // Waits for it to exit, at the most `withinMs`, and checks that it exited cleanly.
    void ExitsCleanly(int withinMs = 5000);
    void Kill();

  private:
    bool Launch(const QProcessEnvironment &environment, const QStringList &arguments);

    QString command;
    QProcess process;
};

// The tests' xdg-open (tests/e2e/xdg-open) in a folder of its own, first on the PATH of the
// environments it is put in: it opens nothing, and keeps each address it is asked to open.
class StandInOpener
{
  public:
    StandInOpener();
    bool Made() const { return made; }
    void PutIn(QProcessEnvironment &environment) const;
    QStringList Opened() const;

  private:
    QTemporaryDir folder;
    bool made = false;
};

// How soon a closed program must have exited: before the 5 s at least that the run has left when
// the close comes, after which a program that finished the run, or started a held one, would
// exit. It takes some 50 ms, and up to one and a half seconds where the sanitizers look for
// leaks at exit (with the slow unwinder, on Wayland); the rest is room for a loaded machine.
constexpr qint64 ExitWithinMs = 4500;

// Starts a run, clicks three more times while it draws, and once it shows its third state asks
// the window to close as `close` does: the program must exit cleanly at once, without finishing
// the run or starting the held ones. Check QTest::currentTestFailed() after it.
void CloseMidRunWithClicksHeld(screenprobe::Probe &probe, Program &program,
                               const std::function<void()> &close);

// Clicks the button, and once more when the run shows its third state: the held click must
// start exactly one more run, once the first has ended, watched for at the most `watchMs`;
// `seen` is what the watch saw. Check QTest::currentTestFailed() after it.
void ClickHeldDuringRunStartsAnother(screenprobe::Probe &probe, int watchMs,
                                     QList<screenprobe::Transition> &seen);

// xclip on the X display named, started with `arguments`: as another program that owns the
// clipboard, or one that reads it.
void StartXclip(QProcess &xclip, const QByteArray &display, const QStringList &arguments);
// What the clipboard of the X display named holds, as text.
QString Clipboard(const QByteArray &display);

// The environment for the program on the nested compositor that `display` runs.
QProcessEnvironment WaylandEnvironment(const screenprobe::VirtualDisplay &display);
// What the clipboard of that compositor holds, as text (wl-paste, which takes the keyboard from
// the program for a moment to read it).
QString WaylandClipboard(const screenprobe::VirtualDisplay &display);

// The X11 class of that compositor's output window, which the program's window is inside.
constexpr char WaylandOutput[] = "Weston Compositor";
// Qt draws the title bar itself there; its close button sits above the client area's right end.
constexpr QPoint WaylandCloseButton(form::Form1Geometry.width() - 12, -15);

// A point inside the memo, below its first line, in the window's client area.
constexpr QPoint InMemo = form::Memo1Geometry.center();

} // namespace e2e
