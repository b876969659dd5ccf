// A seeded storm of random input on the real window under an X server of the test's own:
// clicks, double and right clicks, the memo's context menu, drops of another program's text,
// wheel turns, pointer moves, keys and chords, and resizes.
// PENTARC_STORM_SEED replays a storm whose seed a failure printed; PENTARC_STORM_SECONDS sets
// its length (60 by default).

#include "buildsettings.h"
#include "formgeometry.h"
#include "session.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <X11/Xlib.h>

using namespace screenprobe;

class TestStorm : public QObject
{
    Q_OBJECT

  private slots:
    void programOutlivesRandomInput();
};

namespace {

const QList<QList<QByteArray>> Keys = {
    {"space"},
    {"Return"},
    {"Tab"},
    {"a"},
    {"x"},
    {"Escape"},
    {"F10"},
    {"Menu"},
    {"BackSpace"},
    {"Down"},
    {"Control_L", "v"},
    {"Shift_L", "Insert"},
    {"Control_L", "z"},
    {"Control_L", "a"},
    {"Shift_L", "Tab"},
};

// What the memo's context menu is worked with once open: its items' mnemonics, and moving
// through it and choosing.
const QList<QByteArray> MenuKeys = {"u", "t", "c", "p", "Escape", "Down", "Return"};

// Where the drop source's window is, and where its drags start.
constexpr QPoint SourceCentre(75, 50);
const QRect Memo = form::Memo1Geometry;

quint32 Seed()
{
    bool given = false;
    const quint32 seed = qEnvironmentVariable("PENTARC_STORM_SEED").toUInt(&given);
    return given ? seed : QRandomGenerator::system()->generate();
}

// A random point of the rectangle from `left`, `top` to `right`, `bottom`, not included.
// Each value is drawn in a statement of its own, so that a seed gives the same storm whatever
// order a compiler evaluates arguments in: y first, as g++ does, so that the seeds it printed
// still replay.
QPoint RandomPoint(QRandomGenerator &random, int left, int top, int right, int bottom)
{
    const int y = random.bounded(top, bottom);
    const int x = random.bounded(left, right);
    return {x, y};
}

// One random thing a user might do, anywhere on the window and a little beyond it; a drop
// starts from the source's window, whose client area is at `source` on the screen.
void Act(Probe &probe, QRandomGenerator &random, QPoint source)
{
    // 20 pixels around the window, and 21 on the right, as the seeds printed so far had it.
    const QSize window = form::Form1Geometry.size();
    const QPoint at = RandomPoint(random, -20, -20, window.width() + 21, window.height() + 20);
    const int pick = random.bounded(100);
    if (pick < 23) {
        probe.MovePointer(probe.ClientOrigin() + at);
    } else if (pick < 42) {
        probe.Click(at);
    } else if (pick < 49) {
        probe.Click(at);
        probe.Click(at);
    } else if (pick < 52) {
        probe.Click(at, 3);
    } else if (pick < 56) {
        const QPoint inMemo =
            RandomPoint(random, Memo.left(), Memo.top(), Memo.right(), Memo.bottom());
        probe.Click(inMemo, 3);
        QTest::qWait(random.bounded(5, 100));
        probe.PressKeys({MenuKeys[random.bounded(MenuKeys.size())]});
    } else if (pick < 57) {
        probe.Drag(source + SourceCentre, probe.ClientOrigin() + at);
    } else if (pick < 67) {
        probe.Click(at, random.bounded(4, 6)); // wheel up or down
    } else if (pick < 97) {
        probe.PressKeys(Keys[random.bounded(Keys.size())]);
    } else {
        const QPoint size = RandomPoint(random, 300, 200, 900, 700);
        XResizeWindow(probe.XDisplay(), probe.Window(), unsigned(size.x()), unsigned(size.y()));
        probe.Flush();
    }
}

// The window's client area at its first size, and a colour it never shows: a cover of that
// size in that colour leaves its colour on the screen wherever the window has not painted
// since the cover went.
constexpr QSize FirstSize = form::Form1Geometry.size();
constexpr unsigned CoverColour = 0xff00ff;

// Whether the window has painted anew all that the cover hid: none of the cover's colour is
// left, the button is not the empty screen's black, and the drawing area shows a state.
bool PaintedAnew(Probe &probe)
{
    return !probe.ClientPixels(QRect(QPoint(), FirstSize)).contains(CoverColour) &&
           probe.WindowPainted() && probe.State() != Unknown;
}

} // namespace

// The program is still there after the storm, still repaints its window, and closes cleanly.
void TestStorm::programOutlivesRandomInput()
{
    const quint32 seed = Seed();
    qInfo("storm seed %u: PENTARC_STORM_SEED=%u replays it", seed, seed);
    QRandomGenerator random(seed);
    const int seconds = qEnvironmentVariableIntValue("PENTARC_STORM_SECONDS");
    const qint64 stormMs = 1000LL * (seconds > 0 ? seconds : 60);

    // The credit line's clicks open nothing.
    e2e::Session session;
    QVERIFY(session.Ready());
    Probe &probe = session.probe;
    e2e::Program &program = session.program;
    const QByteArray display = session.display.Name();
    QVERIFY(session.Start());

    // Another program whose text is dropped on the window, from a window of its own.
    QProcess source;
    source.setProcessEnvironment(ProgramEnvironment(display));
    source.start(PENTARC_SLOW_SOURCE, {"dropped text", "0"});
    QVERIFY(source.waitForStarted());
    Probe sourceWindow(display);
    QTRY_VERIFY_WITH_TIMEOUT(sourceWindow.FindWindow("Drag source"), 10000);

    QElapsedTimer clock;
    clock.start();
    for (int step = 0; clock.elapsed() < stormMs; ++step) {
        Act(probe, random, sourceWindow.ClientOrigin());
        QTest::qWait(random.bounded(5, 40));
        QVERIFY2(program.Process().state() == QProcess::Running,
                 qPrintable(QString("down after %1 steps, seed %2").arg(step).arg(seed)));
    }

    // Calm again at its first size: covered and uncovered, the window is painted anew, once
    // the program has handed on what it held, however long the sanitizers make that.
    probe.PressKeys({"Escape"});
    Display *x = probe.XDisplay();
    XResizeWindow(x, probe.Window(), unsigned(FirstSize.width()), unsigned(FirstSize.height()));
    const QPoint origin = probe.ClientOrigin();
    const XWindow cover = XCreateSimpleWindow(x, DefaultRootWindow(x), origin.x(), origin.y(),
                                              unsigned(FirstSize.width()),
                                              unsigned(FirstSize.height()), 0, 0, CoverColour);
    XMapRaised(x, cover);
    probe.Flush();
    QTRY_COMPARE_WITH_TIMEOUT(probe.ScreenPixel(origin), CoverColour, 5000);
    XDestroyWindow(x, cover);
    probe.Flush();
    QTRY_VERIFY2_WITH_TIMEOUT(PaintedAnew(probe), qPrintable(QString::number(seed)), 30000);

    probe.RequestClose();
    program.ExitsCleanly();
    source.kill();
    source.waitForFinished();
    const QByteArray errors = program.Process().readAllStandardError();
    QVERIFY2(!errors.contains("Sanitizer") && !errors.contains("runtime error"),
             errors.constData());
}

QTEST_GUILESS_MAIN(TestStorm)
#include "tst_e2e_storm.moc"
