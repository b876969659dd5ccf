// Input in the memo on a real X display, made during a run, must do after the run exactly what
// it does at rest: accents from dead keys and Compose, the Menu key's context menu and the
// keys that act in it, a drag of a selected word. Each pass starts the program anew on an X
// server of its own, with no window manager or with openbox.

#include "program.h"
#include "screenprobe.h"

#include <QProcess>
#include <QTest>

using namespace screenprobe;

namespace {

const QPoint InMemo(120, 200);
const QPoint BelowMemoText(150, 330); // in the memo, below its last line: the text's end

// The steps of the input: each a chord of keysyms joined by "+" ("Shift_L+a"), or "drag",
// which drags the word the pass selected before to the memo's end.
using Steps = QStringList;

} // namespace

class TestHeld : public QObject
{
    Q_OBJECT

  private slots:
    void inputActsAsAtRest_data();
    void inputActsAsAtRest();

  private:
    // The memo's text after `steps`, made at rest or during a run.
    void Perform(const QString &layout, bool windowManager, const Steps &steps, bool held,
                 QString &memo);
    void Make(Probe &probe, const Steps &steps);
};

void TestHeld::inputActsAsAtRest_data()
{
    QTest::addColumn<QString>("layout"); // setxkbmap's arguments
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("typed"); // what the memo's text must end with, if anything
    QTest::addColumn<bool>("windowManager");
    struct Row
    {
        const char *name;
        QString layout;
        Steps steps;
        QString typed;
    };
    const QList<Row> rows = {
        {"us intl dead acute", "-layout us -variant intl", {"dead_acute", "e"}, "\u00e9"},
        {"de compose",
         "-layout de -option compose:ralt",
         {"Shift_L+a", "b", "Multi_key", "o", "Shift_L+quotedbl", "c", "dead_circumflex", "a", "d"},
         "Ab\u00f6c\u00e2d"},
        // The menu's first item that can act, Select All, then typing over what it selected.
        {"menu key", "-layout us", {"Menu", "Down", "Return", "x"}, "x"},
        {"drag a word", "-layout us", {"drag"}, QString()},
    };
    for (const Row &row : rows) {
        for (const bool windowManager : {false, true}) {
            QTest::addRow("%s, %s", row.name, windowManager ? "openbox" : "no window manager")
                << row.layout << row.steps << row.typed << windowManager;
        }
    }
}

void TestHeld::inputActsAsAtRest()
{
    QFETCH(QString, layout);
    QFETCH(Steps, steps);
    QFETCH(QString, typed);
    QFETCH(bool, windowManager);

    QString atRest;
    QString held;
    Perform(layout, windowManager, steps, false, atRest);
    if (QTest::currentTestFailed())
        return;
    Perform(layout, windowManager, steps, true, held);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(held.right(60), atRest.right(60)); // where what was typed shows
    QCOMPARE(held, atRest);
    if (!typed.isEmpty())
        QVERIFY2(held.endsWith(typed), qPrintable(held.right(20)));
}

void TestHeld::Make(Probe &probe, const Steps &steps)
{
    for (const QString &step : steps) {
        if (step == "drag") {
            const QPoint origin = probe.ClientOrigin();
            probe.Drag(origin + InMemo, origin + BelowMemoText);
        } else {
            QList<QByteArray> chord;
            for (const QString &key : step.split('+'))
                chord << key.toLatin1();
            probe.PressKeys(chord);
        }
        QTest::qWait(300); // as a person types; at rest the menu takes a moment to open
    }
}

void TestHeld::Perform(const QString &layout, bool windowManager, const Steps &steps, bool held,
                       QString &memo)
{
    VirtualDisplay display;
    QVERIFY2(display.Started(), "Xvfb did not start");
    if (windowManager)
        QVERIFY2(display.StartWindowManager(), "openbox did not start");
    QProcess keyboard;
    keyboard.setProcessEnvironment(ProgramEnvironment(display.Name()));
    keyboard.start("setxkbmap", layout.split(' '));
    QVERIFY(keyboard.waitForFinished(5000));
    QCOMPARE(keyboard.exitCode(), 0);
    Probe probe(display.Name());
    QVERIFY(probe.Connected());

    e2e::Program program;
    QVERIFY(program.Start(ProgramEnvironment(display.Name()), probe));
    const bool drags = steps.contains("drag");
    probe.Click(InMemo); // the keyboard's focus in the memo
    if (drags)           // a double click selects the word to drag
        probe.Click(InMemo);
    // A window manager gives the window the keyboard a moment after the click, and a press on
    // the word before a double click's time has passed would be a triple click.
    QTest::qWait(800);
    if (!drags)
        probe.PressKeys({"Control_L", "End"});
    if (held) {
        probe.ClickButton();
        QTRY_COMPARE_WITH_TIMEOUT(probe.State(), 1, 5000);
        if (!drags) { // the keyboard back to the memo's end, held with the rest
            probe.Click(InMemo);
            QTest::qWait(800);
            probe.PressKeys({"Control_L", "End"});
        }
    }
    Make(probe, steps);
    if (held)
        QCOMPARE(States(probe.Watch(15000)).last(), Finished);
    // The memo's text, copied as a person would, each step given time to take effect.
    probe.PressKeys({"Escape"}); // a menu still open
    QTest::qWait(500);
    probe.Click(InMemo);
    QTest::qWait(300);
    probe.PressKeys({"Control_L", "a"});
    QTest::qWait(300);
    probe.PressKeys({"Control_L", "c"});
    QTRY_VERIFY_WITH_TIMEOUT(!(memo = e2e::Clipboard(display.Name())).isEmpty(), 10000);

    probe.RequestClose();
    QVERIFY(program.Process().waitForFinished(5000));
}

QTEST_GUILESS_MAIN(TestHeld)
#include "tst_e2e_held.moc"
