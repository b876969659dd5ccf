// Input behind the memo's context menu on a real X display: a right click on the memo and
// what follows it, held during a run, must do after the run exactly what it does at rest.
// Each pass starts the program anew on an X server of its own.

#include "program.h"
#include "screenprobe.h"

#include <QProcess>
#include <QTest>

using namespace screenprobe;

namespace {

using e2e::InMemo;

// What a pass did: the runs it started, the addresses it opened, the memo's text.
struct Outcome
{
    int runs = 0;
    QStringList opened;
    QString memo;
};

// As a person types: the menu takes a moment to give the keyboard back once it closes.
void Type(Probe &probe, const QByteArray &text)
{
    QTest::qWait(300);
    for (char letter : text) {
        probe.PressKeys({QByteArray(1, letter)});
        QTest::qWait(30);
    }
}

} // namespace

class TestMenu : public QObject
{
    Q_OBJECT

  private slots:
    void inputBehindMenuActsAsAtRest_data();
    void inputBehindMenuActsAsAtRest();

  private:
    // Right-clicks the memo and does `after`, at rest or during a run, and gives the addresses
    // it should open time to be opened.
    void Perform(const QString &after, bool held, int opens, Outcome &outcome);
    void Follow(Probe &probe, const QString &after, bool held);
};

void TestMenu::inputBehindMenuActsAsAtRest_data()
{
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("runs");
    QTest::addColumn<int>("opened");
    QTest::addColumn<QString>("typed"); // what the memo's text must contain once
    // The first click outside the menu closes it, and does nothing else.
    QTest::newRow("two clicks on Draw rings") << "clicks" << 1 << 0 << QString();
    QTest::newRow("Escape, then a click on the credit line") << "link" << 0 << 1 << QString();
    QTest::newRow("Escape, then typing") << "escape" << 0 << 0 << "xyzzy";
    QTest::newRow("Paste, then typing") << "paste" << 0 << 0 << "plughxyzzy";
}

void TestMenu::inputBehindMenuActsAsAtRest()
{
    QFETCH(QString, after);
    QFETCH(int, runs);
    QFETCH(int, opened);
    QFETCH(QString, typed);

    Outcome atRest;
    Outcome held;
    Perform(after, false, opened, atRest);
    if (QTest::currentTestFailed())
        return;
    Perform(after, true, opened, held);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(held.runs, atRest.runs);
    QCOMPARE(held.opened, atRest.opened);
    QCOMPARE(held.memo.right(60), atRest.memo.right(60)); // where what was typed shows
    QCOMPARE(held.memo, atRest.memo);
    QCOMPARE(held.runs, runs);
    QCOMPARE(held.opened.size(), opened);
    if (!typed.isEmpty())
        QCOMPARE(held.memo.count(typed), 1);
}

void TestMenu::Follow(Probe &probe, const QString &after, bool held)
{
    const QRect underMenu(InMemo + QPoint(8, 8), QSize(40, 40));
    const QList<unsigned> memo = probe.ClientPixels(underMenu);
    probe.Click(InMemo, 3);
    // At rest the menu opens now; held, it opens after the run.
    if (!held)
        QTRY_VERIFY_WITH_TIMEOUT(probe.ClientPixels(underMenu) != memo, 5000);
    QTest::qWait(300);
    if (after == "clicks") {
        probe.ClickButton();
        QTest::qWait(400);
        probe.ClickButton();
    } else if (after == "link") { // a click outside the menu only closes it
        probe.PressKeys({"Escape"});
        QTest::qWait(300);
        probe.ClickLink();
    } else {
        probe.PressKeys({after == "escape" ? "Escape" : "p"});
        Type(probe, "xyzzy");
    }
}

void TestMenu::Perform(const QString &after, bool held, int opens, Outcome &outcome)
{
    VirtualDisplay display;
    QVERIFY2(display.Started(), "Xvfb did not start");
    Probe probe(display.Name());
    QVERIFY(probe.Connected());

    const e2e::StandInOpener opener;
    QVERIFY(opener.Made());
    QProcessEnvironment environment = ProgramEnvironment(display.Name());
    opener.PutIn(environment);

    QProcess owner; // what Paste pastes
    e2e::StartXclip(owner, display.Name(), {"-selection", "clipboard", "-quiet"});
    owner.write("plugh");
    owner.closeWriteChannel();

    e2e::Program program;
    QVERIFY(program.Start(environment, probe));
    probe.Click(InMemo); // the keyboard's focus in the memo, at its end
    probe.PressKeys({"Control_L", "End"});

    if (held) {
        probe.ClickButton();
        QTRY_COMPARE_WITH_TIMEOUT(probe.State(), 1, 5000);
    }
    Follow(probe, after, held);
    QTest::qWait(1500);
    if (held || probe.State() != Blank) {
        // Watched until the rings have stood still long enough for a run behind the menu to
        // have started: with the sanitizers on a busy machine, the menu took 3 s to open.
        const QList<int> states = States(probe.Watch(30000, 6000));
        outcome.runs = int(states.count(1));
        if (!states.isEmpty() && states.first() > 1 && states.first() < Finished)
            ++outcome.runs; // one under way as the watch began
        if (held)
            --outcome.runs; // the run that held the input
    }
    // The memo's text, copied as a person would, each step given time to take effect.
    probe.PressKeys({"Escape"}); // a menu still open
    QTest::qWait(500);
    probe.Click(InMemo);
    QTest::qWait(300);
    probe.PressKeys({"Control_L", "a"});
    QTest::qWait(300);
    probe.PressKeys({"Control_L", "c"});
    // On a busy machine what was held may still be handed on: the copy comes after all of it.
    QTRY_VERIFY_WITH_TIMEOUT((outcome.memo = e2e::Clipboard(display.Name())) != "plugh", 20000);
    QTRY_VERIFY_WITH_TIMEOUT(opener.Opened().size() >= opens, 5000);
    QTest::qWait(300); // an address opened twice
    outcome.opened = opener.Opened();

    probe.RequestClose();
    QVERIFY(program.Process().waitForFinished(5000));
    owner.kill();
    owner.waitForFinished();
}

QTEST_GUILESS_MAIN(TestMenu)
#include "tst_e2e_menu.moc"
