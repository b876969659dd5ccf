#pragma once

#include "areastate.h"

#include <QList>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QTemporaryDir>

#include <functional>

// Xlib's own name for its connection, declared here so that users need not include Xlib.
using Display = struct _XDisplay; // NOLINT(bugprone-reserved-identifier)
using XWindow = unsigned long;

// Looks at the running program's window from outside, on a real X display: finds it, reads
// the drawing area back from the screen, and clicks and closes it as a user would.
namespace screenprobe {

struct Transition
{
    int state;
    double ms; // since the watch began
};

// An X server of a test's own (Xvfb) on the first free display, with a screen of the given
// size; optionally with a window manager (openbox). Both end with it.
class VirtualDisplay
{
  public:
    explicit VirtualDisplay(QSize screen = QSize(1024, 768));
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    bool Started() const { return !name.isEmpty(); }
    QByteArray Name() const { return name; } // ":N"
    // Starts openbox and waits until it manages the screen; true once it does.
    bool StartWindowManager();
    // Starts weston, showing its output in a window on this display and taking this display's
    // input as a seat's, with its socket in a private runtime folder; true once it listens.
    // At an output scale above 1 its output window has that many times the pixels each way.
    bool StartWaylandCompositor(int scale = 1);
    QString RuntimeFolder() const { return runtime.path(); }
    static constexpr char WaylandSocket[] = "pentarc-test";

  private:
    QProcess server;
    QProcess desktop; // a window manager or a compositor
    QTemporaryDir runtime;
    QByteArray name;
};

class Probe
{
  public:
    // On the display named, or the one DISPLAY names.
    explicit Probe(const QByteArray &displayName = {});
    ~Probe();
    Probe(const Probe &) = delete;
    Probe &operator=(const Probe &) = delete;

    bool Connected() const { return display != nullptr; }
    // Looks for the visible top-level window with this title, framed by a window manager or
    // not; true once found.
    bool FindWindow(const QByteArray &title = "Pentarc");
    // Looks for the program's window by its picture inside the top-level window of this X11
    // class, such as a nested compositor's output: true once the reference picture is seen.
    // With `scale`, the window is shown at that many device pixels to its pixel.
    bool FindWindowInside(const QByteArray &outerClass, int scale = 1);
    XWindow Window() const { return window; }
    Display *XDisplay() const { return display; }

    // The drawing area's state: Blank, 0 for the cleared area alone, 1 to 5 for that many
    // rings, 6 to 9 for five rings and one to four crossing arcs, or Unknown.
    int State();
    // The drawing area's pixels as 0xRRGGBB, row by row.
    QList<unsigned> AreaPixels();
    // Whether the window shows anything but black, the empty screen's colour, where the
    // button is.
    bool WindowPainted();
    // Whether the window has the keyboard's focus on the X server.
    bool HasKeyboard();

    // A grey window of another client over most of the drawing area, not yet shown: map it
    // to cover the area, unmap it to uncover.
    XWindow MakeCover();

    // Where the window's client area and, with a window manager, its frame are on the screen.
    QPoint ClientOrigin();
    QRect FrameGeometry();
    // The window's X11 class (the second part of WM_CLASS), and the sizes of the icons it
    // offers the desktop (_NET_WM_ICON).
    QByteArray WindowClass();
    QList<QSize> IconSizes();
    // The colour of a pixel of the screen, as 0xRRGGBB.
    unsigned ScreenPixel(QPoint at);
    // The client area's pixels in the rectangle, as 0xRRGGBB, row by row.
    QList<unsigned> ClientPixels(const QRect &inClient);

    // Moves the pointer to this point of the screen.
    void MovePointer(QPoint onScreen);
    // A click at this point of the client area, which may lie outside it: with the left button
    // (1), the middle one (2) or the right one (3).
    void Click(QPoint inClient, unsigned button = 1);
    void ClickButton();
    void ClickLink();
    // Asks the window to close, as a window manager does for its close box.
    void RequestClose();
    // Presses the left button here, moves in steps to there, as a hand does, stays there for
    // `holdMs` and lets go: half a second in all for a drag from one window to another. Points
    // on the screen.
    void Drag(QPoint from, QPoint to, int holdMs = 100);
    // Presses the keys in turn, then releases them in reverse, `holdMs` later: {"Alt_L", "F4"}.
    void PressKeys(const QList<QByteArray> &keysyms, int holdMs = 0);
    // The same, released as soon as `releaseWhen` holds, or `atMostMs` later.
    void HoldKeys(const QList<QByteArray> &keysyms, const std::function<bool()> &releaseWhen,
                  int atMostMs);
    void Flush();

    // Watches the drawing area until it has shown Finished for stableMs, or timeoutMs pass;
    // calls onState at each change. Looks every pollUs microseconds: finer costs the machine
    // more, and only a measurement needs it.
    QList<Transition> Watch(int timeoutMs, int stableMs = 1500,
                            const std::function<void(int)> &onState = {}, int pollUs = 2000);
    // Clicks the button and watches as Watch does, from just before the click: the first
    // transition is the state the click met, and the times count from the click, however
    // long a busy machine keeps the test from looking after it.
    QList<Transition> ClickButtonAndWatch(int timeoutMs, int stableMs = 1500,
                                          const std::function<void(int)> &onState = {});

  private:
    QList<Transition> WatchFrom(const std::function<void()> &begin, int timeoutMs, int stableMs,
                                const std::function<void(int)> &onState, int pollUs);

    Display *display = nullptr;
    XWindow window = 0;
    QPoint clientOffset; // the client area's place in `window`, where that is an outer one
};

QList<int> States(const QList<Transition> &transitions);

// This process's environment for starting the program on the same X display, or on the one
// named: without the offscreen platform or scale factor that a test run may carry.
QProcessEnvironment ProgramEnvironment(const QByteArray &displayName = {});

} // namespace screenprobe
