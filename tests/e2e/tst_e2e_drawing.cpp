// Drives the real program in a real X window, as a user would: clicks with XTest and reads
// the screen back, so that what is checked is what reaches the display. Run under Xvfb.

#include "program.h"
#include "screenprobe.h"

#include <QProcess>
#include <QTest>

#include <X11/Xlib.h>

using namespace screenprobe;
using e2e::Program;

class TestEndToEnd : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void blankAtStart();
    void oneRunShowsNineStatesASecondApart();
    void clickDuringRunStartsSecondRunAfterIt();
    void coveredDuringPauseRepaints();
    void closeDuringRunClosesAtOnce();
    void linkWithNothingToOpenIt();

  private:
    void Start(const QProcessEnvironment &environment);

    Program program;
    std::unique_ptr<Probe> probe;
};

void TestEndToEnd::init()
{
    probe = std::make_unique<Probe>();
    QVERIFY2(probe->Connected(), "no X display: run under xvfb-run");
}

void TestEndToEnd::Start(const QProcessEnvironment &environment)
{
    program.Process().setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QVERIFY(program.Start(environment, *probe));
    QTRY_COMPARE_WITH_TIMEOUT(probe->State(), Blank, 5000);
}

void TestEndToEnd::cleanup()
{
    program.Kill();
    probe.reset();
}

void TestEndToEnd::blankAtStart()
{
    Start(ProgramEnvironment());
    QCOMPARE(probe->State(), Blank);
}

// Nine states, one a second, the first with the framed area and the blue ring together; the
// last stays without anything else happening. The bounds are those that a fault crosses
// (a pause before the first ring, one left out, or each taken twice), with room for a
// loaded machine, where the program and the probe may each be held up for most of a second;
// tools/bench measures the timing itself.
void TestEndToEnd::oneRunShowsNineStatesASecondApart()
{
    Start(ProgramEnvironment());
    const QList<Transition> seen = probe->ClickButtonAndWatch(25000);
    QCOMPARE(States(seen), QList<int>({Blank, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    QVERIFY2(seen[1].ms < 1000, qPrintable(QString("first state after %1 ms").arg(seen[1].ms)));
    for (int i = 2; i < seen.size(); ++i) {
        const double interval = seen[i].ms - seen[i - 1].ms;
        QVERIFY2(interval > 100 && interval < 3000,
                 qPrintable(QString("state %1 after %2 ms").arg(seen[i].state).arg(interval)));
    }
    // Eight pauses of a second lie between the click and the last state, and a timer never
    // ends one early: a run much shorter has left one out, one much longer has taken them
    // twice.
    const double run = seen.last().ms;
    QVERIFY2(run > 7700 && run < 12000, qPrintable(QString("the run took %1 ms").arg(run)));
}

// A click held back during a run takes effect as soon as the run ends, with no other event.
void TestEndToEnd::clickDuringRunStartsSecondRunAfterIt()
{
    Start(ProgramEnvironment());
    QList<Transition> seen;
    e2e::ClickHeldDuringRunStartsAnother(*probe, 25000, seen);
    if (QTest::currentTestFailed())
        return;

    const auto firstRunEight =
        std::find_if(seen.begin(), seen.end(), [](const Transition &t) { return t.state == 8; });
    const auto secondRunOne =
        std::find_if(firstRunEight, seen.end(), [](const Transition &t) { return t.state == 1; });
    // The last pause, then the hold's short delay: a fault that starts the held run sooner is
    // seen in the order of the states above, one that waits for another event never starts it.
    const double gap = secondRunOne->ms - firstRunEight->ms;
    QVERIFY2(gap > 500 && gap < 3000, qPrintable(QString("second run after %1 ms").arg(gap)));
}

// While the drawing waits out a pause the window still paints: the area shows its picture
// again as soon as another window stops covering it, not only at the next step. Where a
// loaded machine lets the pause end before the cover is gone, the next pause is tried.
void TestEndToEnd::coveredDuringPauseRepaints()
{
    Start(ProgramEnvironment());
    const XWindow cover = probe->MakeCover();
    probe->ClickButton();
    bool repainted = false;
    for (int state = 1; state < Finished && !repainted; ++state) {
        QTRY_COMPARE_WITH_TIMEOUT(probe->State(), state, 5000); // a pause has just begun
        XMapRaised(probe->XDisplay(), cover);
        probe->Flush();
        QTRY_VERIFY_WITH_TIMEOUT(probe->State() != state, 5000);
        XUnmapWindow(probe->XDisplay(), cover);
        probe->Flush();
        // Uncovered, the area shows this state again, or, if nothing repaints it, the cover's
        // grey until the next step draws the next state.
        int shown = Unknown;
        QTRY_VERIFY_WITH_TIMEOUT((shown = probe->State()) >= 0, 5000);
        repainted = shown == state;
    }
    XDestroyWindow(probe->XDisplay(), cover);
    QVERIFY2(repainted, "the area was not repainted during a pause");
}

// A window closed during a run, with clicks held behind the close, closes at once: the program
// exits cleanly without finishing the run or starting the held ones.
void TestEndToEnd::closeDuringRunClosesAtOnce()
{
    Start(ProgramEnvironment());
    e2e::CloseMidRunWithClicksHeld(*probe, program, [this] { probe->RequestClose(); });
}

// With no xdg-open, no browser and no portal to be found, a click on the credit line is
// lost quietly: the program neither hangs nor crashes, and still draws.
void TestEndToEnd::linkWithNothingToOpenIt()
{
    QProcessEnvironment environment = ProgramEnvironment();
    environment.insert("PATH", "/nonexistent");
    environment.remove("BROWSER");
    environment.remove("DBUS_SESSION_BUS_ADDRESS");
    Start(environment);

    probe->ClickLink();
    probe->ClickLink();
    probe->ClickButton();
    const QList<Transition> seen = probe->Watch(15000);
    QCOMPARE(seen.last().state, Finished);
    QCOMPARE(program.Process().state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_e2e_drawing.moc"
