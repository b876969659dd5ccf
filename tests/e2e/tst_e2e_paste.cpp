// Pasting into the explanation on a real X display: with nothing to paste, by every way a user
// pastes, at rest and while a run holds the input; and with text to paste. Each case starts its
// own X server, where nothing owns the clipboard until the test makes something own it.

#include "session.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryFile>
#include <QTest>

using namespace screenprobe;

class TestPaste : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void nothingToPaste_data();
    void nothingToPaste();
    void textIsPastedOnce();
    void closeDuringLargePasteClosesAtOnce();

  private:
    QString Clipboard() const { return e2e::Clipboard(session->display.Name()); }

    std::unique_ptr<e2e::Session> session;
    Probe *probe = nullptr;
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
        QTest::qWait(e2e::HandPauseMs);
        probe.PressKeys({"p"});
        QTest::qWait(e2e::HandPauseMs);
        probe.PressKeys({"Escape"});
    }
}

} // namespace

void TestPaste::init()
{
    session = std::make_unique<e2e::Session>();
    QVERIFY(session->Ready());
    probe = &session->probe;
    QVERIFY(session->Start());
    probe->Click(InMemo);
}

void TestPaste::cleanup()
{
    probe = nullptr;
    session.reset();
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
    QTest::qWait(e2e::CrashShowsWithinMs);
    QCOMPARE(session->program.Process().state(), QProcess::Running);

    probe->RequestClose();
    session->program.ExitsCleanly();
}

// What another program copied goes into the memo once, read back by copying the memo's text.
void TestPaste::textIsPastedOnce()
{
    QProcess owner;
    e2e::StartXclip(owner, session->display.Name(), {"-selection", "clipboard", "-quiet"});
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

// A text that takes the memo seconds to take in, all at once: 160 MiB, 6 s on a fast machine.
// Once asked to close, the program is gone well before then, however slow the machine.
void TestPaste::closeDuringLargePasteClosesAtOnce()
{
    constexpr int Mebibytes = 160;
    constexpr qint64 GoneWithinMs = 2500;
    QTemporaryFile text;
    QVERIFY(text.open());
    const QByteArray mebibyte = (QByteArray(63, 'x') + '\n').repeated((1 << 20) / 64);
    for (int i = 0; i < Mebibytes; ++i)
        text.write(mebibyte);
    text.close();
    QProcess owner;
    e2e::StartXclip(owner, session->display.Name(),
                    {"-selection", "clipboard", "-i", text.fileName(), "-quiet"});
    QVERIFY(owner.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(Clipboard().startsWith("xxx"), 10000);

    probe->PressKeys({"Control_L", "v"});
    QTest::qWait(e2e::HandPauseMs); // the paste under way
    QElapsedTimer clock;
    clock.start();
    probe->RequestClose();
    session->program.ExitsCleanly(int(e2e::ExitWithinMs));
    const qint64 goneMs = clock.elapsed();
    owner.kill();
    owner.waitForFinished();
    QVERIFY2(goneMs < GoneWithinMs, qPrintable(QString("exited after %1 ms").arg(goneMs)));
}

QTEST_GUILESS_MAIN(TestPaste)
#include "tst_e2e_paste.moc"
