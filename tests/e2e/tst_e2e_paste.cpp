// Pasting into the explanation on a real X display: with nothing to paste, by every way a user
// pastes, at rest and while a run holds the input; and with text to paste. Each case starts its
// own X server, where nothing owns the clipboard until the test makes something own it.

#include "program.h"
#include "screenprobe.h"

#include <QProcess>
#include <QTest>

using namespace screenprobe;
using e2e::Program;

class TestPaste : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void nothingToPaste_data();
    void nothingToPaste();
    void textIsPastedOnce();

  private:
    QString Clipboard() const { return e2e::Clipboard(display->Name()); }

    std::unique_ptr<VirtualDisplay> display;
    std::unique_ptr<Probe> probe;
    Program program;
};

namespace {

using e2e::InMemo;

void Paste(Probe &probe, const QString &how)
{
    if (how == "Ctrl+V") {
        probe.PressKeys({"Control_L", "v"});
    } else if (how == "Shift+Insert") {
        probe.PressKeys({"Shift_L", "Insert"});
    } else if (how == "middle click") {
        probe.Click(InMemo, 2);
    } else { // the context menu's Paste, by its mnemonic; then the menu is closed
        probe.Click(InMemo, 3);
        QTest::qWait(300);
        probe.PressKeys({"p"});
        QTest::qWait(100);
        probe.PressKeys({"Escape"});
    }
}

} // namespace

void TestPaste::init()
{
    display = std::make_unique<VirtualDisplay>();
    QVERIFY2(display->Started(), "Xvfb did not start");
    probe = std::make_unique<Probe>(display->Name());
    QVERIFY(probe->Connected());
    QVERIFY(program.Start(ProgramEnvironment(display->Name()), *probe));
    probe->Click(InMemo);
}

void TestPaste::cleanup()
{
    program.Kill();
    probe.reset();
    display.reset();
}

void TestPaste::nothingToPaste_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("held");
    for (const char *how : {"Ctrl+V", "Shift+Insert", "middle click", "context menu"}) {
        QTest::addRow("%s at rest", how) << how << false;
        QTest::addRow("%s held during a run", how) << how << true;
    }
}

// The program carries on, and still answers: it closes at once and cleanly when asked.
void TestPaste::nothingToPaste()
{
    QFETCH(QString, how);
    QFETCH(bool, held);

    if (held) {
        probe->ClickButton();
        QTRY_COMPARE_WITH_TIMEOUT(probe->State(), 1, 5000);
        probe->Click(InMemo);
    }
    Paste(*probe, how);
    if (held)
        QCOMPARE(States(probe->Watch(12000)).last(), Finished);
    QTest::qWait(500);
    QCOMPARE(program.Process().state(), QProcess::Running);

    probe->RequestClose();
    program.ExitsCleanly();
}

// What another program copied goes into the memo once, read back by copying the memo's text.
void TestPaste::textIsPastedOnce()
{
    QProcess owner;
    e2e::StartXclip(owner, display->Name(), {"-selection", "clipboard", "-quiet"});
    QVERIFY(owner.waitForStarted());
    owner.write("xyzzy");
    owner.closeWriteChannel();
    QTRY_COMPARE_WITH_TIMEOUT(Clipboard(), QString("xyzzy"), 5000);

    probe->PressKeys({"Control_L", "v"});
    probe->PressKeys({"Control_L", "a"});
    probe->PressKeys({"Control_L", "c"});
    QTRY_VERIFY_WITH_TIMEOUT(Clipboard().contains("An earlier program"), 5000);
    QCOMPARE(Clipboard().count("xyzzy"), 1);
    owner.kill();
    owner.waitForFinished();
}

QTEST_GUILESS_MAIN(TestPaste)
#include "tst_e2e_paste.moc"
