// Input in the memo, made during a run, must do after the run exactly what it does at rest:
// accents from dead keys and Compose, words composed through an input method, the memo's menu
// opened from the keyboard, and clicks and drags that select and move text. Each row is made
// once at rest and once during a run, each time in a session of its own, and the memo's text
// compared after it: with no window manager and under openbox, and the rows of keys alone, but
// for the menu's, on weston too. PENTARC_HELD_DESKTOP (none, openbox or weston) keeps one desktop's
// rows, so that the three can run side by side.

#include "session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace screenprobe;

namespace {

enum class Desktop { None, Openbox, Weston };

// How the run that holds the input is started: with a click on its button, which takes the
// keyboard from the memo, or with the button's action over AT-SPI, as a screen reader presses
// it, which leaves the keyboard in the memo.
enum class Start { Click, Action };

// Steps of input, each followed by a hand's pause (HandPauseMs): a chord of keysyms joined by
// "+" ("Shift_L+a"); "hold CHORD", a chord that opens the memo's menu; "type TEXT", its characters
// typed one by one as a fast typist does, a line break as Return; "wait MS", a longer pause after
// the step before, where the time is the input; or a gesture of the pointer on the memo's word at
// InMemo: "click", "double-click", "drag to end" (the selected word dropped below the text) and
// "select below" (the button held below the memo).
using Steps = QStringList;

using e2e::InMemo;
// In the memo, below its last line, near its bottom edge: a drop there puts text at the end.
const QPoint BelowMemoText(InMemo.x(), form::Memo1Geometry.bottom() - 6);
// Below the memo's bottom edge, where a selection made with the button held scrolls it on.
const QPoint BelowMemo(InMemo.x(), form::Memo1Geometry.bottom() + 20);

// The gap between typed keys, as a fast typist leaves it, each key held for a tenth of it.
// ibus-anthy loses the word when its keys come faster than it takes them: with no gap at all on
// an idle machine, and with xdotool's 12 ms, or 30, under the sanitizers on two busy cores.
constexpr int KeyGapMs = 60;
constexpr int TypedKeyHoldMs = KeyGapMs / 10;
// How long a key pressed on its own is held down, as a hand holds it.
constexpr int KeyHoldMs = 80;
// A key that opens the memo's menu is held as a hand that waits for the menu: on weston, Qt 6.4
// has the menu closed again at once when the program has had the key's release before it
// opened the menu, which a busy machine takes longer than a hand's press to do. The menu shows
// over the gap below the memo.
constexpr int MenuShowsWithinMs = 5000;
const QRect BelowMemoGap(form::Memo1Geometry.left() + 8, form::Memo1Geometry.bottom() + 8, 80, 16);
// How long a selection is held below the memo: long enough at rest to scroll to the text's end.
constexpr int HeldBelowMs = 1500;
// Lines added below the memo's text, so that there is more of it than the memo shows.
constexpr int AddedLines = 12;
// Long enough after a double click for a press to be no triple click (a desktop's double-click
// time is 400 ms), and the second a person takes to click again.
constexpr int PastDoubleClickMs = 800;
constexpr int ClickAfterDoubleClickMs = 1000;
// How long a program of the session may take to start, or the memo's text to be read, on a
// loaded machine.
constexpr int HelperWithinMs = 40000;

const QString Us = "-layout us";
const QString UsIntl = "-layout us -variant intl";
const QString GermanWithCompose = "-layout de -option compose:ralt";

QString Script(const QString &name)
{
    return QStringLiteral(PENTARC_E2E_SCRIPTS "/") + name;
}

// An input method for one session, on the session's bus and display, with a home of its own:
// neither its settings nor what its engine learns carry over to the next session.
class InputMethod
{
  public:
    InputMethod() = default;
    ~InputMethod();
    InputMethod(const InputMethod &) = delete;
    InputMethod &operator=(const InputMethod &) = delete;

    // Starts `which`, "ibus libpinyin" for one, and waits until it is ready.
    bool Start(const QString &which, QProcessEnvironment environment);
    // What the program needs to type through it.
    void PutIn(QProcessEnvironment &environment) const;
    // Whether it takes the keys of the widget that has the keyboard: fcitx5's Qt side makes
    // the window's input context once the window shows, and keys before that pass it by.
    bool Focused() const;

  private:
    void PutHomeIn(QProcessEnvironment &environment) const;
    bool WaitUntilReady();

    QTemporaryDir home;
    QProcess script;
    QString framework;
};

InputMethod::~InputMethod()
{
    if (script.state() == QProcess::NotRunning)
        return;
    script.terminate();
    if (!script.waitForFinished(10000)) { // it waits for its engines to save
        script.kill();
        script.waitForFinished();
    }
}

bool InputMethod::Start(const QString &which, QProcessEnvironment environment)
{
    const QStringList arguments = which.split(' ');
    framework = arguments.first();
    PutHomeIn(environment);
    script.setProcessEnvironment(environment);
    script.setStandardErrorFile(home.filePath("inputmethod.log"));
    script.start(Script("inputmethod.sh"), arguments);
    return WaitUntilReady();
}

bool InputMethod::WaitUntilReady()
{
    QByteArray said;
    const bool readyOrEnded = QTest::qWaitFor(
        [&] {
            said += script.readAllStandardOutput();
            return said.contains("ready") || script.state() == QProcess::NotRunning;
        },
        HelperWithinMs);
    if (readyOrEnded && said.contains("ready"))
        return true;
    QFile log(home.filePath("inputmethod.log"));
    log.open(QIODevice::ReadOnly);
    qWarning("inputmethod.sh %s did not get ready:\n%s", qPrintable(framework),
             log.readAll().right(2000).constData());
    return false;
}

void InputMethod::PutHomeIn(QProcessEnvironment &environment) const
{
    for (const char *folder : {"config", "cache", "data", "runtime"})
        QDir(home.path()).mkpath(folder);
    QFile::setPermissions(home.filePath("runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_CACHE_HOME", home.filePath("cache"));
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    environment.insert("XDG_RUNTIME_DIR", home.filePath("runtime"));
    environment.insert("IBUS_ADDRESS_FILE", home.filePath("ibus-address"));
}

bool InputMethod::Focused() const
{
    if (framework != "fcitx5")
        return true;
    QProcess remote; // 1 or 2 for an input context with the focus, inactive or active
    remote.setProcessEnvironment(script.processEnvironment());
    remote.start("fcitx5-remote");
    return remote.waitForFinished(5000) && remote.readAllStandardOutput().trimmed() != "0";
}

void InputMethod::PutIn(QProcessEnvironment &environment) const
{
    environment.insert("QT_IM_MODULE", framework == "fcitx5" ? "fcitx" : framework);
    environment.insert("IBUS_ADDRESS_FILE", home.filePath("ibus-address"));
}

// The session's accessibility bus, which the program's bridge joins and held_atspi.py reads.
class AccessibilityBus
{
  public:
    AccessibilityBus() = default;
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus &) = delete;
    AccessibilityBus &operator=(const AccessibilityBus &) = delete;

    bool Start(const QProcessEnvironment &environment);
    static void PutIn(QProcessEnvironment &environment)
    {
        environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    }

  private:
    QProcess launcher;
};

AccessibilityBus::~AccessibilityBus()
{
    if (launcher.state() == QProcess::NotRunning)
        return;
    launcher.terminate();
    launcher.waitForFinished(5000);
}

// Once it has its name on the session bus: before that, the bus would start one of its own for
// the program, outside the session's display.
bool AccessibilityBus::Start(const QProcessEnvironment &environment)
{
    launcher.setProcessEnvironment(environment);
    launcher.start("/usr/libexec/at-spi-bus-launcher", {"--launch-immediately"});
    const auto owned = [&environment] {
        QProcess ask;
        ask.setProcessEnvironment(environment);
        ask.start("gdbus", {"call", "--session", "--dest", "org.freedesktop.DBus", "--object-path",
                            "/org/freedesktop/DBus", "--method",
                            "org.freedesktop.DBus.NameHasOwner", "org.a11y.Bus"});
        return ask.waitForFinished(5000) && ask.readAllStandardOutput().contains("true");
    };
    return launcher.waitForStarted() && QTest::qWaitFor(owned, HelperWithinMs);
}

// held_atspi.py with `command`, on the session whose environment this is.
void StartAtspi(QProcess &helper, const QProcessEnvironment &environment, const QString &command)
{
    helper.setProcessEnvironment(environment);
    helper.start("/usr/bin/python3", {Script("held_atspi.py"), command});
}

QList<QByteArray> Chord(const QString &step)
{
    QList<QByteArray> keys;
    for (const QString &key : step.split('+'))
        keys << key.toLatin1();
    return keys;
}

// A typist pauses a moment at a word's end and a line's: fcitx5 hands a word it composed, and a
// Return it passes through, back over the bus, and on a loaded machine a Return typed at once
// after a word can come back before the word, at rest too.
void Type(Probe &probe, const QString &text)
{
    for (const QChar character : text) {
        if (character == '\n')
            probe.PressKeys({"Return"}, TypedKeyHoldMs);
        else if (character == ' ')
            probe.PressKeys({"space"}, TypedKeyHoldMs);
        else
            probe.PressKeys({QString(character).toLatin1()}, TypedKeyHoldMs);
        QTest::qWait(character.isLetter() ? KeyGapMs : e2e::HandPauseMs);
    }
}

// At rest until the menu shows; during a run, where the menu waits for the run, as a hand
// holds a key.
void HoldForMenu(Probe &probe, const QList<QByteArray> &chord, bool duringRun)
{
    if (duringRun)
        return probe.PressKeys(chord, KeyHoldMs);
    const QList<unsigned> gap = probe.ClientPixels(BelowMemoGap);
    probe.HoldKeys(
        chord, [&] { return probe.ClientPixels(BelowMemoGap) != gap; }, MenuShowsWithinMs);
}

void MakeStep(Probe &probe, const QString &step, bool duringRun)
{
    const QPoint origin = probe.ClientOrigin();
    if (step.startsWith("type ")) {
        Type(probe, step.mid(5));
    } else if (step == "click") {
        probe.Click(InMemo);
    } else if (step == "double-click") {
        probe.Click(InMemo);
        probe.Click(InMemo);
    } else if (step == "drag to end") {
        probe.Drag(origin + InMemo, origin + BelowMemoText);
    } else if (step.startsWith("hold ")) {
        HoldForMenu(probe, Chord(step.mid(5)), duringRun);
    } else if (step == "select below") {
        probe.Drag(origin + InMemo, origin + BelowMemo, HeldBelowMs);
    } else {
        probe.PressKeys(Chord(step), KeyHoldMs);
    }
}

void Make(Probe &probe, const Steps &steps, bool duringRun = false)
{
    for (const QString &step : steps) {
        if (step.startsWith("wait ")) {
            QTest::qWait(step.mid(5).toInt() - e2e::HandPauseMs);
            continue;
        }
        MakeStep(probe, step, duringRun);
        QTest::qWait(e2e::HandPauseMs);
    }
}

QString Wait(int ms)
{
    return QString("wait %1").arg(ms);
}

// What a row is made of.
struct Case
{
    const char *name;
    QString layout;      // setxkbmap's arguments
    QString inputMethod; // inputmethod.sh's arguments, or none for the platform's composing
    Steps before;        // at rest, before the run
    Steps during;        // held during the run
    Steps after;         // after the run has finished
    QString expected;    // what the memo's text matches at rest
    // Rows of keys whose run is also started as a screen reader starts it, the memo keeping
    // the keyboard, and rows where the pointer has a part.
    enum { Keys, KeysAlsoByAction, Pointer } kind = Keys;
    // Rows that run on X alone: on Wayland the compositor starts a drag, and keeps a menu
    // open, only while the button or key that asked for it is down, which for held input it
    // no longer is (docs/behaviour.md).
    bool onXAlone = false;
};

// The keyboard in the memo, at the text's end.
const Steps AtEnd = {"click", "Control_L+End"};

// Keys typed at the memo's end, and `after` them once the run has finished.
Case Keys(const char *name, const QString &layout, const Steps &during, const QString &expected,
          const Steps &after = {})
{
    return {name, layout, {}, AtEnd, during, after, expected};
}

Case AlsoByAction(Case row)
{
    row.kind = Case::KeysAlsoByAction;
    return row;
}

Case OnXAlone(Case row)
{
    row.onXAlone = true;
    return row;
}

// Words typed through an input method (inputmethod.sh's arguments), which composes them.
Case Composed(const char *inputMethod, const QString &typed, const QString &expected)
{
    return {inputMethod, Us, inputMethod, AtEnd, {typed}, {}, expected, Case::KeysAlsoByAction};
}

Case Pointer(const char *name, const Steps &before, const Steps &during, const QString &expected)
{
    return {name, Us, {}, before, during, {}, expected, Case::Pointer, true};
}

QList<Case> Cases()
{
    const QString pinyin = "type \nnihao \nwomen \n";
    const QString chinese = "\n\u4f60\u597d\n\u6211\u4eec\n\\z"; // 你好, 我们
    return {
        Keys("dead acute", UsIntl, {"dead_acute", "e"}, "\u00e9\\z"),
        Keys("Compose", GermanWithCompose,
             {"Shift_L+a", "b", "Multi_key", "o", "Shift_L+quotedbl", "c", "dead_circumflex", "a",
              "d"},
             "Ab\u00f6c\u00e2d\\z"),
        // The menu's first item that can act, Select All, then typing over what it selected.
        OnXAlone(Keys("Menu key", Us, {"hold Menu", "Down", "Return", "x"}, "\\Ax\\z")),
        // A click in the memo as the run ends, while the menu's keys are still handed on: it and
        // the keys after it come after them.
        OnXAlone(Keys("Menu key, a click after the run", Us, {"hold Menu", "Down", "Return", "x"},
                      "\\Ax\\z", {"click"})),
        OnXAlone(Keys("Shift+F10", Us, {"hold Shift_L+F10", "Down", "Return", "x"}, "\\Ax\\z")),
        // The accent is typed during the run, the letter it goes on after it.
        AlsoByAction(Keys("dead grave pending at the run's end", UsIntl, {"x", "dead_grave"},
                          "x\u00e8\\z", {"e"})),
        Composed("ibus libpinyin", pinyin, chinese),
        Composed("ibus anthy", "type \nnihongo \n\n", "\n\u65e5\u672c\u8a9e\n\\z"),
        Composed("fcitx5 pinyin", pinyin, chinese),
        Pointer("a selected word dragged to the end", {"double-click", Wait(PastDoubleClickMs)},
                {"drag to end"}, "[a-z]\\z"),
        // A click a second after a double click is no triple click, which would select the line
        // for Z to replace: it only puts the cursor where it is, in the line.
        Pointer("double click, a click a second later, Z", {},
                {"double-click", Wait(ClickAfterDoubleClickMs), "click", "Shift_L+z"}, "(?m)^.+Z"),
        // The memo scrolls as long as the button is held below it, here to the text's end.
        Pointer("selection held below the memo, Z",
                {"click", "Control_L+End", "type " + QString(AddedLines, '\n'), "Control_L+Home"},
                {"select below", "Shift_L+z"}, "(?s)\\AAn earlier program.+Z\\z"),
    };
}

qsizetype FirstDifference(const QString &one, const QString &other)
{
    qsizetype at = 0;
    while (at < one.size() && at < other.size() && one[at] == other[at])
        ++at;
    return at;
}

// Some of the text before and after a place in it.
QString Around(const QString &text, qsizetype at)
{
    return text.mid(qMax<qsizetype>(0, at - 30), 60);
}

struct DesktopName
{
    Desktop desktop;
    const char *name;
};
const QList<DesktopName> Desktops = {
    {Desktop::None, "none"}, {Desktop::Openbox, "openbox"}, {Desktop::Weston, "weston"}};

// One pass of a row: its session, with what the row needs beside the program.
struct Pass
{
    e2e::Session session;
    AccessibilityBus accessibility;
    InputMethod inputMethod;
    QProcessEnvironment environment; // the program's
    bool onWayland = false;
};

} // namespace

Q_DECLARE_METATYPE(Desktop)
Q_DECLARE_METATYPE(Start)

namespace {

// The row on each desktop it runs on, or on the one PENTARC_HELD_DESKTOP names, its run
// started as `start` says.
void AddRows(const Case &row, Start start)
{
    const QString only = qEnvironmentVariable("PENTARC_HELD_DESKTOP");
    // Started by a click, the run has the keyboard back in the memo with the rest.
    const bool clickBack = start == Start::Click && row.kind != Case::Pointer;
    const Steps during = clickBack ? AtEnd + row.during : row.during;
    for (const auto &[desktop, name] : Desktops) {
        if ((desktop == Desktop::Weston && row.onXAlone) || (!only.isEmpty() && only != name))
            continue;
        QTest::addRow("%s, %s, %s", row.name,
                      start == Start::Click ? "run by a click" : "run by its action", name)
            << row.layout << row.inputMethod << row.before << during << row.after << row.expected
            << start << desktop;
    }
}

} // namespace

class TestHeld : public QObject
{
    Q_OBJECT

  private slots:
    void inputActsAsAtRest_data();
    void inputActsAsAtRest();

  private:
    // The memo's text after the row's input, made at rest or during a run.
    void Perform(bool held, QString &memo);
    void Prepare(Pass &pass);
    void StartDesktop(Pass &pass);
    void StartProgram(Pass &pass);
    void MakeInput(Pass &pass, bool held);
    void StartRun(Pass &pass, QProcess &presser);
    void ReadMemo(Pass &pass, QString &memo);
    void Close(Pass &pass);
};

void TestHeld::inputActsAsAtRest_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("inputMethod");
    QTest::addColumn<Steps>("before");
    QTest::addColumn<Steps>("during");
    QTest::addColumn<Steps>("after");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<Start>("start");
    QTest::addColumn<Desktop>("desktop");
    for (const Case &row : Cases()) {
        AddRows(row, Start::Click);
        if (row.kind == Case::KeysAlsoByAction)
            AddRows(row, Start::Action);
    }
}

void TestHeld::inputActsAsAtRest()
{
    QFETCH(QString, expected);

    QString atRest;
    QString held;
    Perform(false, atRest);
    if (QTest::currentTestFailed())
        return qWarning("in the pass at rest");
    QVERIFY2(QRegularExpression(expected).match(atRest).hasMatch(),
             qPrintable("at rest the memo ends: " + atRest.right(80).replace('\n', "\\n")));
    Perform(true, held);
    if (QTest::currentTestFailed())
        return qWarning("in the pass during a run");
    const qsizetype at = FirstDifference(held, atRest);
    QCOMPARE(Around(held, at), Around(atRest, at)); // where they part, if they do
    QCOMPARE(held, atRest);
}

void TestHeld::Perform(bool held, QString &memo)
{
    Pass pass;
    Prepare(pass);
    if (QTest::currentTestFailed())
        return;
    MakeInput(pass, held);
    if (QTest::currentTestFailed())
        return;
    ReadMemo(pass, memo);
    if (QTest::currentTestFailed())
        return;
    Close(pass);
}

// The desktop, what the row needs beside the program, and the program.
void TestHeld::Prepare(Pass &pass)
{
    QFETCH(QString, inputMethod);
    QFETCH(Start, start);
    QVERIFY(pass.session.Ready());
    StartDesktop(pass);
    if (QTest::currentTestFailed())
        return;
    // On Wayland the memo is read over AT-SPI.
    if (start == Start::Action || pass.onWayland) {
        QVERIFY2(pass.accessibility.Start(pass.session.Environment()),
                 "at-spi-bus-launcher did not start");
        AccessibilityBus::PutIn(pass.environment);
    }
    if (!inputMethod.isEmpty()) {
        QVERIFY(pass.inputMethod.Start(inputMethod, pass.session.Environment()));
        pass.inputMethod.PutIn(pass.environment);
    }
    StartProgram(pass);
}

// The keyboard's layout, then the desktop: weston takes the X server's layout as it starts.
void TestHeld::StartDesktop(Pass &pass)
{
    QFETCH(QString, layout);
    QFETCH(Desktop, desktop);
    e2e::Session &session = pass.session;
    QProcess keyboard;
    keyboard.setProcessEnvironment(session.Environment());
    keyboard.start("setxkbmap", layout.split(' '));
    QVERIFY(keyboard.waitForFinished(5000));
    QCOMPARE(keyboard.exitCode(), 0);
    if (desktop == Desktop::Openbox)
        QVERIFY2(session.display.StartWindowManager(), "openbox did not start");
    pass.onWayland = desktop == Desktop::Weston;
    pass.environment = pass.onWayland ? session.WaylandEnvironment() : session.Environment();
    pass.environment.remove("QT_IM_MODULE"); // the platform's own composing, unless a row says
}

void TestHeld::StartProgram(Pass &pass)
{
    if (pass.onWayland) {
        QVERIFY(pass.session.StartOnWayland(pass.environment));
        return;
    }
    QVERIFY(pass.session.Start(pass.environment));
    // With a window manager the window gets the keyboard a moment after it shows.
    QTRY_VERIFY_WITH_TIMEOUT(pass.session.probe.HasKeyboard(), 10000);
}

void TestHeld::MakeInput(Pass &pass, bool held)
{
    QFETCH(Steps, before);
    QFETCH(Steps, during);
    QFETCH(Steps, after);
    Probe &probe = pass.session.probe;
    QProcess presser;
    Make(probe, before);
    QTRY_VERIFY_WITH_TIMEOUT(pass.inputMethod.Focused(), HelperWithinMs);
    if (held) {
        StartRun(pass, presser);
        if (QTest::currentTestFailed())
            return;
    }
    Make(probe, during, held);
    if (held) {
        QVERIFY2(probe.State() != Finished, "the run was over before the input was made");
        QTRY_COMPARE_WITH_TIMEOUT(probe.State(), Finished, 15000);
    }
    Make(probe, after);
    presser.waitForFinished(HelperWithinMs);
}

void TestHeld::StartRun(Pass &pass, QProcess &presser)
{
    QFETCH(Start, start);
    Probe &probe = pass.session.probe;
    if (start == Start::Click)
        probe.ClickButton();
    else
        StartAtspi(presser, pass.environment, "press");
    if (!QTest::qWaitFor([&probe] { return probe.State() == 1; }, 5000))
        QFAIL(start == Start::Click ? "no run" : presser.readAllStandardError().constData());
}

// As a person would with the keyboard, which every row leaves in the memo: a menu still open
// closed, the text selected, and on X copied. The pointer stays where the input left it, as
// what is still handed on may read it (the memo scrolls while the button is held below it). On
// Wayland, where nothing of the test's reads the compositor's clipboard, it is read over AT-SPI.
void TestHeld::ReadMemo(Pass &pass, QString &memo)
{
    Probe &probe = pass.session.probe;
    if (!pass.onWayland) {
        Make(probe, {"Escape", "Control_L+a", "Control_L+c"});
        // What was held may still be handed on: the copy comes after all of it.
        const QByteArray display = pass.session.display.Name();
        const bool copied =
            QTest::qWaitFor([&] { return !e2e::Clipboard(display).isEmpty(); }, 20000);
        QVERIFY2(copied, "the memo's text, copied after the input, never reached the clipboard");
        // Read again once the program owns the clipboard: a read made as it took the clipboard
        // may be refused its UTF-8, and xclip then asks for Latin-1, in which CJK reads as "?".
        memo = e2e::Clipboard(display);
        return;
    }
    Make(probe, {"Escape", "Control_L+End", "Shift_L+Control_L+Home"});
    QProcess reader;
    StartAtspi(reader, pass.environment, "memo");
    QVERIFY(reader.waitForFinished(HelperWithinMs));
    QVERIFY2(reader.exitCode() == 0, reader.readAllStandardError().constData());
    memo = QString::fromUtf8(reader.readAllStandardOutput());
}

// Nothing held is left to stop it.
void TestHeld::Close(Pass &pass)
{
    if (pass.onWayland)
        pass.session.probe.Click(e2e::WaylandCloseButton);
    else
        pass.session.probe.RequestClose();
    QVERIFY(pass.session.program.Process().waitForFinished(5000));
}

// A desktop's rows are all one test function, which QtTest would stop after five minutes.
int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(30 * 60 * 1000));
    QCoreApplication application(argc, argv);
    TestHeld test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_held.moc"
