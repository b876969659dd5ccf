/*
 * Finds another program's window on the X display, reads from the screen how far its drawing has
 * come, and sends it clicks and a close request. FindWindow has to succeed first, because the
 * other methods that read or act on the window use the handle it stores. Positions within the
 * client area are turned into screen positions through ClientOrigin at each use, so the window may
 * move between calls. Watch polls State, which captures the drawing area and has Classify turn a
 * few sample pixels into a state number.
 */
#include "screenprobe.h"

#include "crossings.h"
#include "ringlayout.h"

#include <QElapsedTimer>
#include <QPointF>
#include <QSize>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <cmath>

namespace screenprobe {

namespace {

// Places in the window's client area, as its form has them.
const QPoint AreaOrigin(288, 216);
const QSize AreaSize(249, 121);
const QPoint ButtonCentre(344 + 37, 160 + 12);
const QPoint LinkCentre(279, 380);

// The two formats hold their channels in opposite order: a pixel has red in bits 16 to 23, a
// TColor in bits 0 to 7, so pixel 0xff0000 matches colour 0x0000ff. Each channel may differ by up
// to 39.
bool Shows(unsigned long pixel, TColor color)
{
    const auto channel = [](unsigned long value, int shift) { return int(value >> shift & 0xff); };
    return std::abs(channel(pixel, 16) - channel(color, 0)) < 40 &&
           std::abs(channel(pixel, 8) - channel(color, 8)) < 40 &&
           std::abs(channel(pixel, 0) - channel(color, 16)) < 40;
}

// Gives Blank, Unknown or a count of finished steps: 0 up to RingCount for rings, then one more
// for each arc. Steps are tested in drawing order and counting stops at the first one missing.
int Classify(XImage *area)
{
    const auto at = [area](QPoint p) { return XGetPixel(area, p.x(), p.y()); };
    // Without white just inside the left edge the area counts as Blank if its middle has the same
    // colour, otherwise as Unknown. With white there, columns 0 and 248, the outermost of 249,
    // must be black.
    if (at({1, 60}) != 0xffffff)
        return at({1, 60}) == at({124, 60}) ? Blank : Unknown;
    if (at({0, 60}) != 0 || at({248, 60}) != 0)
        return Unknown;

    const RingLayout layout = ComputeRingLayout(AreaSize.width(), AreaSize.height());
    int rings = 0;
    // The first three rings are sampled at their top and the others at their bottom. If rings 0
    // and 1 show but 2 does not, the result is 2.
    for (int i = 0; i < RingCount; ++i) {
        const TPoint c = layout.centres[i];
        const QPoint clear = i < 3 ? QPoint(c.X, c.Y - layout.r) : QPoint(c.X, c.Y + layout.r - 1);
        if (!Shows(at(clear), RingColors[i]))
            break;
        rings = i + 1;
    }
    if (rings < RingCount)
        return rings;

    // The arcs put the upper ring back on top at these right-hand crossings, in this order.
    const std::pair<int, int> arcs[] = {{0, 3}, {1, 3}, {1, 4}, {2, 4}};
    // Reached only when all rings show, so arc states always lie above ring states. Two arcs in
    // place give RingCount + 2.
    int drawn = 0;
    for (const auto &[upper, lower] : arcs) {
        const TPoint a = layout.centres[upper], b = layout.centres[lower];
        const QPoint p = PixelAt(Crossings(QPointF(a.X, a.Y), QPointF(b.X, b.Y), layout.r).first);
        if (!Shows(at(p), RingColors[upper]))
            break;
        ++drawn;
    }
    return RingCount + drawn;
}

// Windows of other programs may go away between listing them and asking about them; such a
// request then fails on its own, and must not end the prober.
int IgnoreError(Display *, XErrorEvent *)
{
    return 0;
}

} // namespace

Probe::Probe() : display(XOpenDisplay(nullptr))
{
    // The handler holds for the whole process, not just this connection; Xlib's default one would
    // exit.
    XSetErrorHandler(IgnoreError);
}

Probe::~Probe()
{
    if (display)
        XCloseDisplay(display);
}

// Looks only at direct children of the root window, for an exact title on a viewable window. The
// stored handle is cleared first, so a failed search leaves 0 rather than an earlier window.
bool Probe::FindWindow(const QByteArray &title)
{
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    window = 0;
    for (unsigned i = 0; i < count && !window; ++i) {
        char *name = nullptr;
        XWindowAttributes attributes;
        if (XFetchName(display, children[i], &name) && QByteArray(name) == title &&
            XGetWindowAttributes(display, children[i], &attributes) &&
            attributes.map_state == IsViewable)
            window = children[i];
        XFree(name);
    }
    XFree(children);
    return window != 0;
}

QPoint Probe::ClientOrigin()
{
    int x = 0, y = 0;
    ::Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return QPoint(x, y);
}

int Probe::State()
{
    const QPoint at = ClientOrigin() + AreaOrigin;
    // Reading from the root window gives what is really on screen, including anything lying over
    // the area. A place partly off the screen makes the request fail, which ends as Unknown.
    XImage *area =
        XGetImage(display, DefaultRootWindow(display), at.x(), at.y(), unsigned(AreaSize.width()),
                  unsigned(AreaSize.height()), AllPlanes, ZPixmap);
    if (!area)
        return Unknown;
    const int state = Classify(area);
    XDestroyImage(area);
    return state;
}

// Row by row, so the pixel at x, y is entry y * 249 + x; the list is empty if the capture fails.
// The mask drops the bits above the colour.
QList<unsigned> Probe::AreaPixels()
{
    const QPoint at = ClientOrigin() + AreaOrigin;
    XImage *area =
        XGetImage(display, DefaultRootWindow(display), at.x(), at.y(), unsigned(AreaSize.width()),
                  unsigned(AreaSize.height()), AllPlanes, ZPixmap);
    QList<unsigned> pixels;
    if (!area)
        return pixels;
    for (int y = 0; y < AreaSize.height(); ++y)
        for (int x = 0; x < AreaSize.width(); ++x)
            pixels << unsigned(XGetPixel(area, x, y) & 0xffffff);
    XDestroyImage(area);
    return pixels;
}

// Judges by one pixel at the button's centre: anything but black counts as painted.
bool Probe::WindowPainted()
{
    const QPoint at = ClientOrigin() + ButtonCentre;
    XImage *pixel =
        XGetImage(display, DefaultRootWindow(display), at.x(), at.y(), 1, 1, AllPlanes, ZPixmap);
    if (!pixel)
        return false;
    const bool painted = (XGetPixel(pixel, 0, 0) & 0xffffff) != 0;
    XDestroyImage(pixel);
    return painted;
}

// The window is created but not mapped, so it does not show yet. It spans columns 40 to 239 and
// rows 0 to 119 of the area, leaving the edge pixels that Classify samples uncovered.
XWindow Probe::MakeCover()
{
    const QPoint at = ClientOrigin() + AreaOrigin + QPoint(40, 0);
    return XCreateSimpleWindow(display, DefaultRootWindow(display), at.x(), at.y(), 200, 120, 0, 0,
                               0x808080);
}

void Probe::Click(QPoint inClient)
{
    const QPoint at = ClientOrigin() + inClient;
    // XTest moves the real pointer, so the click goes to whichever window is on top there, and the
    // pointer stays.
    XTestFakeMotionEvent(display, -1, at.x(), at.y(), CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}

void Probe::ClickButton()
{
    Click(ButtonCentre);
}

void Probe::ClickLink()
{
    Click(LinkCentre);
}

// Asks the program to close as a window manager would, leaving it to act on the message; the
// window is not destroyed from here.
void Probe::RequestClose()
{
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = window;
    close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &close);
    XFlush(display);
}

void Probe::Flush()
{
    XFlush(display);
}

// The first entry is the state at the call, with time 0; each later one is a change, in
// milliseconds since. Stops at the timeout, or once Finished has held longer than stableMs:
// reached at 900 with stableMs 200, it ends at the first poll after 1100. onState runs between
// samples, so a slow one delays the next.
QList<Transition> Probe::Watch(int timeoutMs, int stableMs, const std::function<void(int)> &onState,
                               int pollUs)
{
    QList<Transition> transitions;
    QElapsedTimer clock;
    clock.start();
    int last = State();
    transitions.append({last, 0});
    while (clock.elapsed() < timeoutMs) {
        const int state = State();
        const double now = double(clock.nsecsElapsed()) / 1e6;
        if (state != last) {
            transitions.append({state, now});
            last = state;
            // Requiring a change keeps a drawing already Finished at the call from ending the
            // watch before a new one starts.
            if (onState)
                onState(state);
        } else if (state == Finished && transitions.size() > 1 &&
                   now - transitions.last().ms > stableMs) {
            break;
        }
        QThread::usleep(static_cast<unsigned long>(pollUs));
    }
    return transitions;
}

QList<int> States(const QList<Transition> &transitions)
{
    QList<int> states;
    for (const Transition &t : transitions)
        states << t.state;
    return states;
}

// Drops a platform or scale set for the calling process, since the program must open an X window
// at the unscaled positions used above.
QProcessEnvironment ProgramEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("QT_SCALE_FACTOR");
    return environment;
}

} // namespace screenprobe
