// Drives the real program in a real X window, as a user would: clicks with XTest and reads
// the screen back, so that what is checked is what reaches the display. Run under Xvfb.

#include "crossings.h"
#include "ringlayout.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {

// Places in the window's client area, and the drawing area's size.
const QPoint AreaOrigin(288, 216);
const QSize AreaSize(249, 121);
const QPoint ButtonCentre(344 + 37, 160 + 12);

constexpr int Blank = -1;   // no bitmap yet: the window's background
constexpr int Unknown = -2; // anything that is no state of a run
constexpr int Finished = 9; // five rings and four arcs

struct Transition
{
    int state;
    double ms; // since the click that started the observation
};

// Whether a screen pixel shows a ring colour, allowing for the blending of a soft edge.
bool Shows(unsigned long pixel, TColor color)
{
    const int r = int(pixel >> 16 & 0xff), g = int(pixel >> 8 & 0xff), b = int(pixel & 0xff);
    return std::abs(r - int(color & 0xff)) < 40 && std::abs(g - int(color >> 8 & 0xff)) < 40 &&
           std::abs(b - int(color >> 16 & 0xff)) < 40;
}

// Which screen state of a run the drawing area shows: 0 for the cleared, framed area alone,
// 1 to 5 for that many rings, 6 to 9 for five rings and one to four crossing arcs.
int Classify(XImage *area)
{
    const auto at = [area](QPoint p) { return XGetPixel(area, p.x(), p.y()); };
    if (at({1, 60}) != 0xffffff)
        return Blank;
    if (at({0, 60}) != 0 || at({248, 60}) != 0)
        return Unknown;

    const RingLayout layout = ComputeRingLayout(AreaSize.width(), AreaSize.height());
    int rings = 0;
    for (int i = 0; i < RingCount; ++i) {
        const TPoint c = layout.centres[i];
        const QPoint free = i < 3 ? QPoint(c.X, c.Y - layout.r) : QPoint(c.X, c.Y + layout.r - 1);
        if (!Shows(at(free), RingColors[i]))
            break;
        rings = i + 1;
    }
    if (rings < RingCount)
        return rings;

    // The arcs put the upper ring back on top at these right-hand crossings, in this order.
    const std::pair<int, int> arcs[] = {{0, 3}, {1, 3}, {1, 4}, {2, 4}};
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

} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void blankAtStart();
    void oneRunShowsNineStatesASecondApart();
    void clickDuringRunStartsSecondRunAfterIt();
    void closeDuringRunClosesAfterIt();

  private:
    Window FindWindow();
    int State();
    void Click();
    // Watches the drawing area until it has shown `finished` for stableMs, or timeoutMs pass;
    // calls onState at each change.
    QList<Transition> Watch(int timeoutMs, const std::function<void(int)> &onState = {});
    static QList<int> States(const QList<Transition> &transitions);

    QProcess program;
    Display *display = nullptr;
    Window window = 0;
    QPoint client;
};

void TestEndToEnd::initTestCase()
{
    display = XOpenDisplay(nullptr);
    QVERIFY2(display, "no X display: run under xvfb-run");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("QT_SCALE_FACTOR");
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(PENTARC_EXECUTABLE, {});
    QVERIFY(program.waitForStarted());

    QTRY_VERIFY_WITH_TIMEOUT((window = FindWindow()) != 0, 10000);

    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    client = QPoint(x, y);
    QTRY_COMPARE_WITH_TIMEOUT(State(), Blank, 5000);
}

void TestEndToEnd::cleanupTestCase()
{
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished();
    }
    if (display)
        XCloseDisplay(display);
}

// The program's top-level window; without a window manager it is a child of the root.
Window TestEndToEnd::FindWindow()
{
    Window root, parent, *children = nullptr, found = 0;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    for (unsigned i = 0; i < count && !found; ++i) {
        char *name = nullptr;
        XWindowAttributes attributes;
        if (XFetchName(display, children[i], &name) && QByteArray(name) == "Pentarc" &&
            XGetWindowAttributes(display, children[i], &attributes) &&
            attributes.map_state == IsViewable)
            found = children[i];
        XFree(name);
    }
    XFree(children);
    return found;
}

int TestEndToEnd::State()
{
    const QPoint at = client + AreaOrigin;
    XImage *area =
        XGetImage(display, DefaultRootWindow(display), at.x(), at.y(), unsigned(AreaSize.width()),
                  unsigned(AreaSize.height()), AllPlanes, ZPixmap);
    if (!area)
        return Unknown;
    const int state = Classify(area);
    XDestroyImage(area);
    return state;
}

void TestEndToEnd::Click()
{
    const QPoint at = client + ButtonCentre;
    XTestFakeMotionEvent(display, -1, at.x(), at.y(), CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}

QList<Transition> TestEndToEnd::Watch(int timeoutMs, const std::function<void(int)> &onState)
{
    constexpr int StableMs = 1500;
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
            if (onState)
                onState(state);
        } else if (state == Finished && now - transitions.last().ms > StableMs &&
                   transitions.size() > 1) {
            break;
        }
        QThread::msleep(2);
    }
    return transitions;
}

QList<int> TestEndToEnd::States(const QList<Transition> &transitions)
{
    QList<int> states;
    for (const Transition &t : transitions)
        states << t.state;
    return states;
}

void TestEndToEnd::blankAtStart()
{
    QCOMPARE(State(), Blank);
}

// Nine states, one a second, the first with the framed area and the blue ring together; the
// last stays without anything else happening.
void TestEndToEnd::oneRunShowsNineStatesASecondApart()
{
    Click();
    const QList<Transition> seen = Watch(15000);
    QCOMPARE(States(seen), QList<int>({Blank, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    QVERIFY2(seen[1].ms < 500, qPrintable(QString("first state after %1 ms").arg(seen[1].ms)));
    for (int i = 2; i < seen.size(); ++i) {
        const double interval = seen[i].ms - seen[i - 1].ms;
        QVERIFY2(interval > 750 && interval < 1250,
                 qPrintable(QString("state %1 after %2 ms").arg(seen[i].state).arg(interval)));
    }
}

// A click held back during a run takes effect as soon as the run ends, with no other event.
void TestEndToEnd::clickDuringRunStartsSecondRunAfterIt()
{
    Click();
    bool clickedAgain = false;
    const QList<Transition> seen = Watch(25000, [&](int state) {
        if (state == 3 && !clickedAgain) {
            clickedAgain = true;
            Click();
        }
    });
    QList<int> states = States(seen);
    states.removeAll(Finished); // the first run's last arc may be cleared before it is shown
    QCOMPARE(states, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8}));
    QCOMPARE(seen.last().state, Finished);

    const auto firstRunEight =
        std::find_if(seen.begin(), seen.end(), [](const Transition &t) { return t.state == 8; });
    const auto secondRunOne =
        std::find_if(firstRunEight, seen.end(), [](const Transition &t) { return t.state == 1; });
    const double gap = secondRunOne->ms - firstRunEight->ms;
    QVERIFY2(gap > 750 && gap < 1250, qPrintable(QString("second run after %1 ms").arg(gap)));
}

// A window closed during a run closes when the run ends, and the program exits cleanly.
void TestEndToEnd::closeDuringRunClosesAfterIt()
{
    Click();
    QTRY_COMPARE_WITH_TIMEOUT(State(), 2, 5000);

    // Ask as a window manager does when its close box is pressed.
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = window;
    close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &close);
    XFlush(display);

    QElapsedTimer clock;
    clock.start();
    QTest::qWait(2500);
    QCOMPARE(program.state(), QProcess::Running); // still drawing
    QVERIFY(program.waitForFinished(8000));
    QVERIFY2(clock.elapsed() > 5000, "closed before the run ended");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_e2e_drawing.moc"
