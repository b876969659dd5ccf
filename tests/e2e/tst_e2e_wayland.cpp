// The real program on a real Wayland compositor: weston, nested in an X server of the test's
// own so that XTest's clicks reach it as a seat's pointer, and its output can be read back.

#include "program.h"
#include "screenprobe.h"
#include "sharpness.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace screenprobe;
using e2e::Program;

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
    // The program's log of its Wayland traffic so far.
    QByteArray ProgramLog() const;
    void WaitForPointerEntry(QPoint outsideWindow);

    std::unique_ptr<VirtualDisplay> display;
    std::unique_ptr<Probe> probe;
    Program program;
};

void TestWayland::Start(int scale)
{
    display = std::make_unique<VirtualDisplay>(QSize(1024, 768) * scale);
    QVERIFY2(display->Started(), "Xvfb did not start");
    QVERIFY2(display->StartWaylandCompositor(scale), "weston did not start");
    probe = std::make_unique<Probe>(display->Name());
    QVERIFY(probe->Connected());

    QProcessEnvironment environment = e2e::WaylandEnvironment(*display);
    environment.insert("WAYLAND_DEBUG", "client"); // its requests, on standard error
    program.Process().setStandardErrorFile(display->RuntimeFolder() + "/program.log");
    QVERIFY(program.StartInside(environment, *probe, e2e::WaylandOutput, scale));
    if (scale == 1)
        QTRY_COMPARE_WITH_TIMEOUT(probe->State(), Blank, 5000);
    WaitForPointerEntry(QPoint(1020, 760) * scale);
}

// A click reaches the program only once weston has given it the pointer, which weston 14 does
// some time after the first paint (weston 10 at once). Weston follows the pointer only once it
// has entered its output window, and hands it to the program on a motion into the window.
void TestWayland::WaitForPointerEntry(QPoint outsideWindow)
{
    // libwayland names the object "wl_pointer@3" (Debian 12) or "wl_pointer#3" (Debian 13).
    static const QRegularExpression entry(R"(wl_pointer\S*\.enter\()");
    const QDeadlineTimer deadline(10000);
    while (!entry.match(QString::fromLatin1(ProgramLog())).hasMatch()) {
        QVERIFY2(!deadline.hasExpired(), "weston never gave the program the pointer");
        probe->MovePointer(outsideWindow);
        probe->MovePointer(probe->ClientOrigin());
        QTest::qWait(100);
    }
}

QByteArray TestWayland::ProgramLog() const
{
    QFile log(display->RuntimeFolder() + "/program.log");
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

// Each case on a compositor of its own; those named "...AtScale2" at an output scale of 2.
void TestWayland::init()
{
    Start(QByteArray(QTest::currentTestFunction()).endsWith("AtScale2") ? 2 : 1);
}

void TestWayland::cleanup()
{
    program.Kill();
    probe.reset();
    display.reset();
}

void TestWayland::drawsAndNamesItselfByItsDesktopEntry()
{
    const QList<Transition> seen = probe->ClickButtonAndWatch(15000);
    QCOMPARE(States(seen), QList<int>({Blank, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    const QByteArray requests = ProgramLog();
    QVERIFY(requests.contains("set_app_id(\"org.example.pentarc\")"));
    QVERIFY(requests.contains("set_title(\"Pentarc\")"));
}

// The title bar's close button, pressed with clicks held behind it.
void TestWayland::closeMidRunEndsAtOnce()
{
    e2e::CloseMidRunWithClicksHeld(*probe, program,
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
    QTest::qWait(500);
    QCOMPARE(program.Process().state(), QProcess::Running);
    probe->Click(e2e::WaylandCloseButton);
    program.ExitsCleanly();
}

// At an output scale of 2 the compositor takes the program's picture at twice the pixels, with
// edges as thin as the rings'.
void TestWayland::referencePictureSharpAtScale2()
{
    QTest::qWait(300);
    const QList<unsigned> picture =
        probe->ClientPixels({form::Image1Geometry.topLeft() * 2, form::Image1Geometry.size() * 2});
    QCOMPARE(picture.first(), 0xffffddU);
    const double blended = sharpness::BlendedShare(picture);
    // Drawn at 2x: 5.1 %; the 1x picture stretched: 19 %.
    QVERIFY2(blended > 0.02 && blended < 0.07, qPrintable(QString::number(100 * blended)));
}

QTEST_GUILESS_MAIN(TestWayland)
#include "tst_e2e_wayland.moc"
