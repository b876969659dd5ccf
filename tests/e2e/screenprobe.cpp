/*
 * Watches and drives a program from outside, through the X server: it finds the program's window,
 * reads pixels off the root window and sends synthetic mouse and key events. VirtualDisplay runs
 * the server, and on it a window manager or a nested Wayland compositor, for a Probe to connect
 * to. A Probe has to find its window first, because clicks and reads in the client area are placed
 * by ClientOrigin, from the stored window and offset. State hands the drawing area's pixels to
 * AreaState, and WatchFrom polls State to turn a run into a list of timed transitions.
 */
#include "screenprobe.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSize>
#include <QThread>

#include <algorithm>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace screenprobe {

namespace {

// Places in the window's client area, as its form has them.
constexpr QPoint Middle(const QRect &r)
{
    // For an even size this is the pixel after the middle: a width of 10 from 0 gives 5, where
    // QRect::center() gives 4.
    return r.topLeft() + QPoint(r.width() / 2, r.height() / 2);
}
const QPoint AreaOrigin = form::Image2Geometry.topLeft();
const QPoint ButtonCentre = Middle(form::Button1Geometry);
const QPoint LinkCentre = Middle(form::StaticText1Geometry);
// The reference picture's place; its top-left pixel is the memo's cream, and nothing of the
// window above or left of it is.
const QPoint PictureOrigin = form::Image1Geometry.topLeft();
// Compared for equality with pixels masked to 24 bits, so it has to be a plain 0xRRGGBB value.
constexpr unsigned Cream = form::Memo1BaseColour;

// Windows of other programs may go away between listing them and asking about them; such a
// request then fails on its own, and must not end the prober.
int IgnoreError(Display *, XErrorEvent *)
{
    return 0;
}

} // namespace

VirtualDisplay::VirtualDisplay(QSize screen)
{
    // -displayfd: the server picks a free display and prints its number when it is ready.
    const QString size = QString("%1x%2x24").arg(screen.width()).arg(screen.height());
    // With -noreset the server does not start afresh when its last client disconnects.
    server.start("Xvfb", {"-displayfd", "1", "-screen", "0", size, "-nolisten", "tcp", "-noreset"});
    if (!server.waitForStarted())
        return;
    QByteArray number;
    QElapsedTimer clock;
    clock.start();
    // The number may come in pieces, so only the newline shows that it is whole: "9" and then
    // "9\n" is display 99, which becomes ":99". A server that ends or stays silent makes
    // waitForReadyRead fail and ends the loop.
    while (!number.endsWith('\n') && clock.elapsed() < 10000 && server.waitForReadyRead(10000))
        number += server.readAllStandardOutput();
    if (number.trimmed().isEmpty())
        return;
    name = ":" + number.trimmed();
}

VirtualDisplay::~VirtualDisplay()
{
    // The desktop goes first, as it is a client of the server and would lose its display under it.
    // Each gets 3 s to end by itself before it is killed.
    for (QProcess *process : {&desktop, &server}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(3000)) {
            process->kill();
            process->waitForFinished();
        }
    }
}

bool VirtualDisplay::StartWindowManager()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", QString::fromLatin1(name));
    desktop.setProcessEnvironment(environment);
    desktop.start("openbox", {"--sm-disable"});
    if (!desktop.waitForStarted())
        return false;
    // A started process does not yet manage the screen, so a connection of its own is used to ask
    // until it does.
    Display *display = XOpenDisplay(name.constData());
    if (!display)
        return false;
    // A window manager announces itself on the root window once it has taken the screen.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    bool managed = false;
    QElapsedTimer clock;
    clock.start();
    while (!managed && clock.elapsed() < 10000) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char *data = nullptr;
        // Asking for a property that is not there also returns Success, with no items; only the
        // count tells that it has been set.
        managed =
            XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                               AnyPropertyType, &type, &format, &items, &after, &data) == Success &&
            items > 0;
        XFree(data);
        if (!managed)
            QThread::msleep(20);
    }
    XCloseDisplay(display);
    return managed;
}

bool VirtualDisplay::StartWaylandCompositor(int scale)
{
    if (!runtime.isValid())
        return false;
    // The XDG rules want the runtime folder open to its owner alone.
    QFile::setPermissions(runtime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", QString::fromLatin1(name));
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    environment.remove("WAYLAND_DISPLAY");
    desktop.setProcessEnvironment(environment);
    desktop.setProcessChannelMode(QProcess::MergedChannels);
    desktop.setStandardOutputFile(runtime.filePath("weston.log"));
    // The software renderer needs no GPU, the user's own configuration is left out, and an idle
    // time of 0 keeps the output from blanking during a long test.
    desktop.start("weston", {"--backend=x11-backend.so", "--use-pixman", "--no-config",
                             "--idle-time=0", QString("--socket=") + WaylandSocket,
                             QString("--scale=%1").arg(scale), "--width=1000", "--height=740"});
    if (!desktop.waitForStarted())
        return false;
    QElapsedTimer clock;
    clock.start();
    // The compositor creates its socket in the runtime folder, so the file's appearance is taken
    // as the sign that clients can connect.
    while (!QFile::exists(runtime.filePath(WaylandSocket)) && clock.elapsed() < 10000)
        QThread::msleep(20);
    // Asked once more, because the loop also ends when its time is up.
    return QFile::exists(runtime.filePath(WaylandSocket));
}

// An empty name makes Xlib use the DISPLAY variable.
Probe::Probe(const QByteArray &displayName)
    : display(XOpenDisplay(displayName.isEmpty() ? nullptr : displayName.constData()))
{
    // Xlib has one handler for the whole process, whatever the connection; its default one exits
    // the process on an error.
    XSetErrorHandler(IgnoreError);
}

Probe::~Probe()
{
    if (display)
        XCloseDisplay(display);
}

namespace {

// The viewable window with this title, among `parent`'s children or, where a window manager
// has framed them, their children.
XWindow FindTitled(Display *display, XWindow parent, const QByteArray &title, int depth)
{
    ::Window root = 0, up = 0, *children = nullptr;
    unsigned count = 0;
    // The parent may have gone since it was listed; that counts as nothing found below it.
    if (!XQueryTree(display, parent, &root, &up, &children, &count))
        return 0;
    XWindow found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        char *name = nullptr;
        XWindowAttributes attributes;
        // Viewable means mapped along with all its ancestors, so a hidden window with the same
        // title is passed over.
        if (XFetchName(display, children[i], &name) && QByteArray(name) == title &&
            XGetWindowAttributes(display, children[i], &attributes) &&
            attributes.map_state == IsViewable)
            found = children[i];
        XFree(name);
        // `depth` is how many more levels may be searched: FindWindow's 2 covers the root's
        // children, their children and the level below. One child's whole subtree is searched
        // before its next sibling.
        if (!found && depth > 0)
            found = FindTitled(display, children[i], title, depth - 1);
    }
    XFree(children);
    return found;
}

} // namespace

bool Probe::FindWindow(const QByteArray &title)
{
    // Drops what an earlier FindWindowInside may have left; here the window's own corner is the
    // client area's. Each call searches afresh, so it can be polled until the window appears.
    clientOffset = {};
    window = FindTitled(display, DefaultRootWindow(display), title, 2);
    return window != 0;
}

bool Probe::FindWindowInside(const QByteArray &outerClass, int scale)
{
    // Must be zero before ClientPixels is called below, as that adds the offset through
    // ClientOrigin and would read the wrong part of the screen on a second try.
    clientOffset = {};
    window = 0;
    ::Window root = 0, up = 0, *children = nullptr;
    unsigned count = 0;
    // Only the root's own children are asked for their class, without going down into frames.
    XQueryTree(display, DefaultRootWindow(display), &root, &up, &children, &count);
    for (unsigned i = 0; i < count && !window; ++i) {
        XClassHint hint{};
        if (!XGetClassHint(display, children[i], &hint))
            continue;
        if (QByteArray(hint.res_class) == outerClass)
            window = children[i];
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    XFree(children);
    if (!window)
        return false;
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    const QList<unsigned> pixels = ClientPixels(QRect(0, 0, attributes.width, attributes.height));
    // The pixels come row by row, so the first cream one is the top-left corner of the reference
    // picture. None yet, or no image to read, gives false, and the caller may try again.
    const qsizetype first = pixels.indexOf(Cream);
    if (first < 0)
        return false;
    // Turns the index back into a point, then steps back from the picture to the client area's
    // corner. In a window 1000 wide, index 52030 is (30, 52); a picture placed at (10, 20) would
    // at scale 1 give an offset of (20, 32). The offset is in device pixels, hence the scale.
    clientOffset = QPoint(int(first % attributes.width), int(first / attributes.width)) -
                   scale * PictureOrigin;
    return true;
}

QPoint Probe::ClientOrigin()
{
    int x = 0, y = 0;
    ::Window child = 0;
    // Asked of the server on every call, so the answer stays right after the window has moved.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return QPoint(x, y) + clientOffset;
}

QRect Probe::FrameGeometry()
{
    // The frame is the window's ancestor just below the root; without a manager, the window.
    XWindow frame = window;
    // Climbs one parent at a time, since a window manager may put several windows between its
    // frame and the program's.
    for (;;) {
        ::Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, frame, &root, &parent, &children, &count))
            break;
        XFree(children);
        if (parent == root || parent == 0)
            break;
        frame = parent;
    }
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, frame, &attributes))
        return {};
    int x = 0, y = 0;
    ::Window child = 0;
    XTranslateCoordinates(display, frame, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return QRect(x, y, attributes.width, attributes.height);
}

QByteArray Probe::WindowClass()
{
    XClassHint hint{};
    if (!XGetClassHint(display, window, &hint))
        return {};
    // Copies the name before Xlib's strings are freed.
    QByteArray name(hint.res_class);
    XFree(hint.res_name);
    XFree(hint.res_class);
    return name;
}

QList<QSize> Probe::IconSizes()
{
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char *data = nullptr;
    QList<QSize> sizes;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), 0, 1 << 24,
                           False, AnyPropertyType, &type, &format, &items, &after,
                           &data) != Success ||
        !data)
        return sizes;
    // Each icon: width, height, then width * height pixels, all as longs.
    const auto *values = reinterpret_cast<const unsigned long *>(data);
    // The size of one icon tells where the next begins: a 16x16 icon at 0 takes 2 + 256 values, so
    // the next starts at 258. The condition makes sure that both a width and a height are there to
    // read.
    for (unsigned long i = 0; i + 1 < items;) {
        const unsigned long width = values[i], height = values[i + 1];
        sizes << QSize(int(width), int(height));
        i += 2 + width * height;
    }
    XFree(data);
    return sizes;
}

unsigned Probe::ScreenPixel(QPoint at)
{
    XImage *pixel =
        XGetImage(display, DefaultRootWindow(display), at.x(), at.y(), 1, 1, AllPlanes, ZPixmap);
    // A failed read gives 0, the same as black, which WindowPainted takes as not painted yet.
    if (!pixel)
        return 0;
    const auto rgb = unsigned(XGetPixel(pixel, 0, 0) & 0xffffff);
    XDestroyImage(pixel);
    return rgb;
}

QList<unsigned> Probe::ClientPixels(const QRect &inClient)
{
    // Reads the root window, not the program's, so the result is what the screen shows, including
    // anything that covers the window. The rectangle has to lie wholly on the screen, or XGetImage
    // fails and the list is empty. Pixel (x, y) is at index y * width + x.
    const QPoint at = ClientOrigin() + inClient.topLeft();
    XImage *image =
        XGetImage(display, DefaultRootWindow(display), at.x(), at.y(), unsigned(inClient.width()),
                  unsigned(inClient.height()), AllPlanes, ZPixmap);
    QList<unsigned> pixels;
    if (!image)
        return pixels;
    for (int y = 0; y < inClient.height(); ++y)
        for (int x = 0; x < inClient.width(); ++x)
            pixels << unsigned(XGetPixel(image, x, y) & 0xffffff);
    XDestroyImage(image);
    return pixels;
}

int Probe::State()
{
    const QPoint at = ClientOrigin() + AreaOrigin;
    // Takes the whole area in one request, so that all the points AreaState looks at belong to the
    // same moment of the run.
    XImage *area =
        XGetImage(display, DefaultRootWindow(display), at.x(), at.y(), unsigned(AreaSize.width()),
                  unsigned(AreaSize.height()), AllPlanes, ZPixmap);
    if (!area)
        return Unknown;
    const int state = AreaState([area](QPoint p) { return XGetPixel(area, p.x(), p.y()); });
    XDestroyImage(area);
    return state;
}

QList<unsigned> Probe::AreaPixels()
{
    return ClientPixels(QRect(AreaOrigin, AreaSize));
}

bool Probe::WindowPainted()
{
    // Black stands for the empty screen, so this relies on the button being painted in another
    // colour at its centre.
    return ScreenPixel(ClientOrigin() + ButtonCentre) != 0;
}

bool Probe::HasKeyboard()
{
    ::Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(display, &focus, &revertTo);
    // With no window found, `window` is 0, which would equal the focus when nothing has it.
    return window != 0 && focus == window;
}

XWindow Probe::MakeCover()
{
    const QPoint at = ClientOrigin() + AreaOrigin + QPoint(40, 0);
    // The window is created but not mapped: it covers nothing until the caller maps it, and it is
    // the caller's to destroy.
    return XCreateSimpleWindow(display, DefaultRootWindow(display), at.x(), at.y(), 200, 120, 0, 0,
                               0x808080);
}

void Probe::Click(QPoint inClient, unsigned button)
{
    const QPoint at = ClientOrigin() + inClient;
    // XTest takes places on the screen, so the point is moved from the client area first; -1 means
    // the screen the pointer is on.
    XTestFakeMotionEvent(display, -1, at.x(), at.y(), CurrentTime);
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    XTestFakeButtonEvent(display, button, False, CurrentTime);
    // Xlib only queues these requests; without a flush they could wait until some later call. It
    // does not wait for the program to have handled the click.
    XFlush(display);
}

void Probe::MovePointer(QPoint onScreen)
{
    XTestFakeMotionEvent(display, -1, onScreen.x(), onScreen.y(), CurrentTime);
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

void Probe::RequestClose()
{
    XEvent close{};
    // The message a window manager sends for its close button: the program is asked to close and
    // goes through its own closing, where destroying the window would bypass it.
    close.xclient.type = ClientMessage;
    close.xclient.window = window;
    close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &close);
    XFlush(display);
}

void Probe::Drag(QPoint from, QPoint to, int holdMs)
{
    // Both ends are places on the screen, not in the client area, so a drag can begin on a title
    // bar or leave the window.
    XTestFakeMotionEvent(display, -1, from.x(), from.y(), CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XFlush(display);
    QThread::msleep(100);
    constexpr int Steps = 10;
    // The pointer moves in steps, each flushed and followed by a pause, so that the program sees a
    // movement and not a jump. From (0, 0) to (100, 50), step 3 is at (30, 15), and the last lands
    // exactly on `to`.
    for (int i = 1; i <= Steps; ++i) {
        const QPoint at = from + (to - from) * i / Steps;
        XTestFakeMotionEvent(display, -1, at.x(), at.y(), CurrentTime);
        XFlush(display);
        QThread::msleep(30);
    }
    QThread::msleep(static_cast<unsigned long>(holdMs));
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}

void Probe::PressKeys(const QList<QByteArray> &keysyms, int holdMs)
{
    // With no condition to end it early, the hold lasts the full `holdMs`.
    HoldKeys(keysyms, {}, holdMs);
}

void Probe::HoldKeys(const QList<QByteArray> &keysyms, const std::function<bool()> &releaseWhen,
                     int atMostMs)
{
    QList<unsigned> codes;
    for (const QByteArray &name : keysyms)
        codes << XKeysymToKeycode(display, XStringToKeysym(name.constData()));
    // Pressed in the order given, so modifiers belong first: for Control_L and c, Control is
    // already down when c goes down.
    for (unsigned code : codes)
        XTestFakeKeyEvent(display, code, True, CurrentTime);
    XFlush(display);
    QElapsedTimer held;
    held.start();
    // The condition is asked about every 10 ms; the keys are released when it holds or the time is
    // up, whichever comes first.
    while (held.elapsed() < atMostMs && !(releaseWhen && releaseWhen()))
        QThread::msleep(std::min<qint64>(10, atMostMs - held.elapsed()));
    // Released in reverse order, so a modifier outlasts the key it was held for.
    for (auto code = codes.rbegin(); code != codes.rend(); ++code)
        XTestFakeKeyEvent(display, *code, False, CurrentTime);
    XFlush(display);
}

void Probe::Flush()
{
    XFlush(display);
}

QList<Transition> Probe::Watch(int timeoutMs, int stableMs, const std::function<void(int)> &onState,
                               int pollUs)
{
    return WatchFrom({}, timeoutMs, stableMs, onState, pollUs);
}

QList<Transition> Probe::ClickButtonAndWatch(int timeoutMs, int stableMs,
                                             const std::function<void(int)> &onState)
{
    // The click is passed in and not made here, so that the state before it is read first and
    // opens the list.
    return WatchFrom([this] { ClickButton(); }, timeoutMs, stableMs, onState, 2000);
}

QList<Transition> Probe::WatchFrom(const std::function<void()> &begin, int timeoutMs, int stableMs,
                                   const std::function<void(int)> &onState, int pollUs)
{
    QList<Transition> transitions;
    QElapsedTimer clock;
    clock.start();
    // The first entry is the state before `begin`, at time 0; `onState` is not called for it.
    int last = State();
    transitions.append({last, 0});
    if (begin)
        begin();
    while (clock.elapsed() < timeoutMs) {
        const int state = State();
        const double now = double(clock.nsecsElapsed()) / 1e6;
        // Only changes are kept, so a state that comes and goes between two polls is not in the
        // list. The callback runs inside this loop, and the next poll waits for it.
        if (state != last) {
            transitions.append({state, now});
            last = state;
            if (onState)
                onState(state);
        } else if (state == Finished && transitions.size() > 1 &&
                   now - transitions.last().ms > stableMs) {
            // Stops early once the finished state has held for longer than `stableMs`: reached at
            // 5600 with 1500, it ends just after 7100. A change must have been seen first, or a
            // picture left finished by an earlier run could end the watch before the new run
            // shows.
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

QProcessEnvironment ProgramEnvironment(const QByteArray &displayName)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!displayName.isEmpty())
        environment.insert("DISPLAY", QString::fromLatin1(displayName));
    // Settings inherited from the tester's own session could choose another platform or scale, and
    // the form's places would no longer match the screen.
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("QT_SCALE_FACTOR");
    return environment;
}

} // namespace screenprobe
