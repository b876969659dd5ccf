// Drives the real program in a real X window, as a user would: clicks with XTest and reads
// the screen back, so that what is checked is what reaches the display. Run under Xvfb.

#include "closemidrun.h"
#include "screenprobe.h"

#include <QProcess>
#include <QTest>

#include <X11/Xlib.h>

using namespace screenprobe;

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

    QProcess program;
    std::unique_ptr<Probe> probe;
};

void TestEndToEnd::init()
{
    probe = std::make_unique<Probe>();
    QVERIFY2(probe->Connected(), "no X display: run under xvfb-run");
}

void TestEndToEnd::Start(const QProcessEnvironment &environment)
{
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(PENTARC_EXECUTABLE, {});
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(probe->FindWindow(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(probe->State(), Blank, 5000);
}

void TestEndToEnd::cleanup()
{
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished();
    }
    probe.reset();
}

void TestEndToEnd::blankAtStart()
{
    Start(ProgramEnvironment());
    QCOMPARE(probe->State(), Blank);
}

// Nine states, one a second, the first with the framed area and the blue ring together; the
// last stays without anything else happening.
void TestEndToEnd::oneRunShowsNineStatesASecondApart()
{
    Start(ProgramEnvironment());
    probe->ClickButton();
    const QList<Transition> seen = probe->Watch(15000);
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
    Start(ProgramEnvironment());
    probe->ClickButton();
    bool clickedAgain = false;
    const QList<Transition> seen = probe->Watch(25000, 1500, [&](int state) {
        if (state == 3 && !clickedAgain) {
            clickedAgain = true;
            probe->ClickButton();
        }
    });
    QList<int> states = States(seen);
    states.removeAll(Finished); // the first run's last arc may be cleared before it is shown
    QCOMPARE(states, QList<int>({Blank, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8}));
    QCOMPARE(seen.last().state, Finished);

    const auto firstRunEight =
        std::find_if(seen.begin(), seen.end(), [](const Transition &t) { return t.state == 8; });
    const auto secondRunOne =
        std::find_if(firstRunEight, seen.end(), [](const Transition &t) { return t.state == 1; });
    const double gap = secondRunOne->ms - firstRunEight->ms;
    QVERIFY2(gap > 750 && gap < 1250, qPrintable(QString("second run after %1 ms").arg(gap)));
}

// While the drawing waits out a pause the window still paints: the area shows its picture
// again as soon as another window stops covering it, not only at the next step.
void TestEndToEnd::coveredDuringPauseRepaints()
{
    Start(ProgramEnvironment());
    const XWindow cover = probe->MakeCover();
    probe->ClickButton();
    QTRY_COMPARE_WITH_TIMEOUT(probe->State(), 2, 5000); // a pause has just begun
    XMapRaised(probe->XDisplay(), cover);
    probe->Flush();
    QTRY_VERIFY_WITH_TIMEOUT(probe->State() != 2, 300);
    XUnmapWindow(probe->XDisplay(), cover);
    probe->Flush();
    QTRY_COMPARE_WITH_TIMEOUT(probe->State(), 2, 300);
    XDestroyWindow(probe->XDisplay(), cover);
}

// A window closed during a run, with clicks held behind the close, closes at once: the program
// exits cleanly without finishing the run or starting the held ones.
void TestEndToEnd::closeDuringRunClosesAtOnce()
{
    Start(ProgramEnvironment());
    CloseMidRunWithClicksHeld(*probe, program, [this] { probe->RequestClose(); });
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
    QCOMPARE(program.state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_e2e_drawing.moc"
