// The real program on a real Wayland compositor: weston, nested in an X server of the test's
// own so that XTest's clicks reach it as a seat's pointer, and its output can be read back.

#include "session.h"
#include "sharpness.h"

#include <QProcess>
#include <QTest>

using namespace screenprobe;

class TestWayland : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void drawsAndNamesItselfByItsDesktopEntry();
    void closeMidRunEndsAtOnce();
    void pasteWithNothingToPaste();
    void referencePictureSharpAtScale2();

  private:
    // Starts weston at this output scale, and the program on it.
    void Start(int scale);

    std::unique_ptr<e2e::Session> session;
    Probe *probe = nullptr;
};

void TestWayland::Start(int scale)
{
    session = std::make_unique<e2e::Session>(QSize(1024, 768) * scale);
    QVERIFY(session->Ready());
    probe = &session->probe;
    QVERIFY(session->StartOnWayland(session->WaylandEnvironment(), scale));
    if (scale == 1)
        QTRY_COMPARE_WITH_TIMEOUT(probe->State(), Blank, 5000);
}

// Each case on a compositor of its own; those named "...AtScale2" at an output scale of 2.
void TestWayland::init()
{
    Start(QByteArray(QTest::currentTestFunction()).endsWith("AtScale2") ? 2 : 1);
}

void TestWayland::cleanup()
{
    probe = nullptr;
    session.reset();
}

void TestWayland::drawsAndNamesItselfByItsDesktopEntry()
{
    const QList<Transition> seen = probe->ClickButtonAndWatch(15000);
    QCOMPARE(States(seen), QList<int>({Blank, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    const QByteArray requests = session->WaylandLog();
    QVERIFY(requests.contains("set_app_id(\"org.example.pentarc\")"));
    QVERIFY(requests.contains("set_title(\"Pentarc\")"));
}

// The title bar's close button, pressed with clicks held behind it.
void TestWayland::closeMidRunEndsAtOnce()
{
    e2e::CloseMidRunWithClicksHeld(*probe, session->program,
                                   [this] { probe->Click(e2e::WaylandCloseButton); });
}

// Nothing is on the compositor's clipboard: pasting into the memo does nothing, and the program
// carries on and closes cleanly.
void TestWayland::pasteWithNothingToPaste()
{
    probe->Click(e2e::InMemo);
    probe->PressKeys({"Control_L", "v"});
    probe->PressKeys({"Shift_L", "Insert"});
    probe->Click(e2e::InMemo, 2);
    QTest::qWait(e2e::CrashShowsWithinMs);
    QCOMPARE(session->program.Process().state(), QProcess::Running);
    probe->Click(e2e::WaylandCloseButton);
    session->program.ExitsCleanly();
}

// At an output scale of 2 the compositor takes the program's picture at twice the pixels, with
// edges as thin as the rings'.
void TestWayland::referencePictureSharpAtScale2()
{
    const QRect inClient(form::Image1Geometry.topLeft() * 2, form::Image1Geometry.size() * 2);
    QList<unsigned> picture;
    // The picture's cream where it starts, once it is painted; and it stays painted.
    QTRY_COMPARE_WITH_TIMEOUT((picture = probe->ClientPixels(inClient)).first(),
                              form::Memo1BaseColour, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(probe->ClientPixels(inClient), picture, 5000);
    const double blended = sharpness::BlendedShare(picture);
    // Drawn at 2x: 5.1 %; the 1x picture stretched: 19 %.
    QVERIFY2(blended > 0.02 && blended < 0.07, qPrintable(QString::number(100 * blended)));
}

QTEST_GUILESS_MAIN(TestWayland)
#include "tst_e2e_wayland.moc"
