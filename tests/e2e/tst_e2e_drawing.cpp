// Drives the real program in a real X window, as a user would: clicks with XTest and reads
// the screen back, so that what is checked is what reaches the display.

#include "session.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <X11/Xlib.h>

using namespace screenprobe;

namespace {

// Keys typed during a run at a hand's pace, and handed on after it at that pace: for longer
// than a closed program may take to exit, so that an exit in time means that no hand-on went on
// after the close.
constexpr int HeldKeys = 320;
constexpr int TypingGapMs = 20;
static_assert(qint64{HeldKeys} * TypingGapMs > e2e::ExitWithinMs + 1000);
// The memo's first line, clear of its frame and of the cursor at the text's end.
const QRect MemoFirstLine =
    form::Memo1Geometry.adjusted(4, 4, -4, 18 - form::Memo1Geometry.height());

} // namespace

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
    void closeDuringHandOnClosesAtOnce();
    void linkWithNothingToOpenIt();

  private:
    void Start(const QProcessEnvironment &environment);

    std::unique_ptr<e2e::Session> session;
    Probe *probe = nullptr;
};

void TestEndToEnd::init()
{
    session = std::make_unique<e2e::Session>();
    QVERIFY(session->Ready());
    probe = &session->probe;
}

void TestEndToEnd::Start(const QProcessEnvironment &environment)
{
    session->program.Process().setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QVERIFY(session->Start(environment));
    QTRY_COMPARE_WITH_TIMEOUT(probe->State(), Blank, 5000);
}

void TestEndToEnd::cleanup()
{
    probe = nullptr;
    session.reset();
}

void TestEndToEnd::blankAtStart()
{
    Start(session->Environment());
    QCOMPARE(probe->State(), Blank);
}

// Nine states, one a second, the first with the framed area and the blue ring together; the
// last stays without anything else happening.
void TestEndToEnd::oneRunShowsNineStatesASecondApart()
{
    Start(session->Environment());
    e2e::VerifyNineStatesASecondApart(probe->ClickButtonAndWatch(25000));
}

// A click held back during a run takes effect as soon as the run ends, with no other event.
void TestEndToEnd::clickDuringRunStartsSecondRunAfterIt()
{
    Start(session->Environment());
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
    Start(session->Environment());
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
    Start(session->Environment());
    e2e::CloseMidRunWithClicksHeld(*probe, session->program, [this] { probe->RequestClose(); });
}

// Keys typed in the memo during a run, a few hundred, then a click on the credit line, all
// held: a close asked for once the keys are being handed on after the run ends the program
// cleanly at once, and drops what it still held, so the address is never opened.
void TestEndToEnd::closeDuringHandOnClosesAtOnce()
{
    Start(session->Environment());
    probe->ClickButton();
    QTRY_COMPARE_WITH_TIMEOUT(probe->State(), 1, 5000);
    probe->Click(e2e::InMemo);
    probe->PressKeys({"Control_L", "End"});
    const QList<unsigned> firstLine = probe->ClientPixels(MemoFirstLine);
    for (int i = 0; i < HeldKeys; ++i) {
        probe->PressKeys({i % 4 == 3 ? "Return" : "x"});
        QTest::qWait(TypingGapMs);
    }
    probe->ClickLink();
    QTRY_COMPARE_WITH_TIMEOUT(probe->State(), Finished, 15000);
    // Each Return at the text's end scrolls it up a line once the memo is full.
    QTRY_VERIFY_WITH_TIMEOUT(probe->ClientPixels(MemoFirstLine) != firstLine, 10000);

    QElapsedTimer clock;
    clock.start();
    probe->RequestClose();
    session->program.ExitsCleanly(int(e2e::ExitWithinMs));
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(clock.elapsed() < e2e::ExitWithinMs,
             qPrintable(QString("exited after %1 ms").arg(clock.elapsed())));
    QCOMPARE(session->opener.Opened(), QStringList());
}

// With no xdg-open, no browser and no portal to be found, a click on the credit line is
// lost quietly: the program neither hangs nor crashes, and still draws.
void TestEndToEnd::linkWithNothingToOpenIt()
{
    QProcessEnvironment environment = session->Environment();
    environment.insert("PATH", "/nonexistent");
    environment.remove("BROWSER");
    environment.remove("DBUS_SESSION_BUS_ADDRESS");
    Start(environment);

    probe->ClickLink();
    probe->ClickLink();
    probe->ClickButton();
    const QList<Transition> seen = probe->Watch(15000);
    QCOMPARE(seen.last().state, Finished);
    QCOMPARE(session->program.Process().state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_e2e_drawing.moc"
