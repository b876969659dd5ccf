// A seeded storm of input in the memo, made once at rest and once during a run, must leave the
// memo with the same text: held input keeps its meaning. Clicks, double clicks, drags, wheel
// turns, letters and editing chords, with gaps well below and well above a double click's
// interval, for some five seconds; on X11 under openbox and on weston. Each play starts the
// program anew on a server of its own; each row's name gives its seed.

#include "session.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

using namespace screenprobe;

namespace {

// Where the storm's pointer goes: the memo, clear of its frame.
const QRect Memo = form::Memo1Geometry;
const QRect InsideMemo = Memo.adjusted(6, 6, -6, -6);

// Qt's double-click interval is 400 ms: a short gap makes a double or triple click of two
// clicks, a long one does not, however a loaded machine stretches them.
constexpr int ShortestGapMs = 10;
constexpr int LongestShortGapMs = 120;
constexpr int ShortestLongGapMs = 600;
constexpr int LongestGapMs = 900;
// How long a storm's steps and gaps take, planned; a drag takes this of its own (Probe::Drag).
constexpr int StormMs = 5000;
constexpr int DragMs = 500;
// The memo, once its input has all been handed on, shows the same for longer than any of the
// storm's gaps and drags; it must do so within the bound after the run.
constexpr int SettledMs = 2 * (LongestGapMs + DragMs);
constexpr int SettlesWithinMs = 60000;
// After the click that gives the memo the keyboard: a window manager gives the window the
// keyboard a moment after a click, and the storm's first click must not make a double click
// with it.
constexpr int FocusMs = 800;

// The keys typed besides letters: moves, selections and edits; nothing that takes the keyboard
// from the memo (Tab), opens a menu (Menu, Shift+F10) or reaches the clipboard (Ctrl+C, X, V).
const QList<QList<QByteArray>> Chords = {
    {"Return"},
    {"BackSpace"},
    {"Delete"},
    {"space"},
    {"Escape"},
    {"Left"},
    {"Right"},
    {"Up"},
    {"Down"},
    {"Home"},
    {"End"},
    {"Shift_L", "Left"},
    {"Shift_L", "Right"},
    {"Shift_L", "Up"},
    {"Shift_L", "End"},
    {"Control_L", "a"},
    {"Control_L", "z"},
    {"Control_L", "Shift_L", "z"},
    {"Control_L", "Left"},
    {"Control_L", "Right"},
    {"Control_L", "BackSpace"},
    {"Control_L", "Home"},
    {"Control_L", "End"},
};

struct Step
{
    enum Kind { Click, DoubleClick, Drag, Wheel, Keys } kind;
    QPoint at; // in the client area
    QPoint to; // where a drag ends
    QList<QByteArray> keys;
    unsigned button = 1; // of a wheel turn: 4 up, 5 down
    int innerGapMs = 0;  // between a double click's clicks, as a hand makes them
    int gapMs;           // the pause after the step
};
using Storm = QList<Step>;

// Each value is drawn in a statement of its own, so that a seed gives the same storm whatever
// order a compiler evaluates arguments in.
QPoint InMemo(QRandomGenerator &random)
{
    const int x = random.bounded(InsideMemo.left(), InsideMemo.right());
    const int y = random.bounded(InsideMemo.top(), InsideMemo.bottom());
    return {x, y};
}

QList<QByteArray> RandomKeys(QRandomGenerator &random)
{
    const int pick = random.bounded(100);
    if (pick < 40)
        return Chords[random.bounded(Chords.size())];
    const QByteArray letter(1, char('a' + random.bounded(26)));
    if (pick < 50)
        return {"Shift_L", letter};
    return {letter};
}

// The pointer goes where it was, now and then: clicks there make double and triple clicks, or
// not, by the gaps between them. `pointer` is where it is; a key leaves it there.
Step RandomStep(QRandomGenerator &random, QPoint pointer)
{
    Step step{};
    const int pick = random.bounded(100);
    step.at = random.bounded(100) < 40 ? pointer : InMemo(random);
    if (pick < 15) {
        step.kind = Step::Click;
    } else if (pick < 23) {
        step.kind = Step::DoubleClick;
        step.innerGapMs = random.bounded(ShortestGapMs, LongestShortGapMs + 1);
    } else if (pick < 30) {
        step.kind = Step::Drag;
        step.to = InMemo(random);
    } else if (pick < 40) {
        step.kind = Step::Wheel;
        step.button = random.bounded(4, 6);
    } else {
        step.kind = Step::Keys;
        step.at = pointer;
        step.keys = RandomKeys(random);
    }
    const bool longGap = random.bounded(100) < 20;
    step.gapMs = longGap ? random.bounded(ShortestLongGapMs, LongestGapMs + 1)
                         : random.bounded(ShortestGapMs, LongestShortGapMs + 1);
    return step;
}

// The storm a seed gives: the same wherever and whenever it is made. Without `drags`, a drag
// is a click where it would start: a Wayland compositor starts a drag only while the button
// that starts it is down, so a drag made during a run cannot be carried out after it there.
Storm StormOf(quint32 seed, bool drags)
{
    QRandomGenerator random(seed);
    Storm storm;
    QPoint pointer = e2e::InMemo;
    for (int planned = 0; planned < StormMs;) {
        Step step = RandomStep(random, pointer);
        if (!drags && step.kind == Step::Drag)
            step.kind = Step::Click;
        const bool drag = step.kind == Step::Drag;
        pointer = drag ? step.to : step.at;
        planned += step.gapMs + (drag ? DragMs : 0);
        storm << step;
    }
    return storm;
}

void Play(Probe &probe, const Storm &storm)
{
    for (const Step &step : storm) {
        switch (step.kind) {
        case Step::Click:
            probe.Click(step.at);
            break;
        case Step::DoubleClick:
            probe.Click(step.at);
            QTest::qWait(step.innerGapMs);
            probe.Click(step.at);
            break;
        case Step::Drag:
            probe.Drag(probe.ClientOrigin() + step.at, probe.ClientOrigin() + step.to);
            break;
        case Step::Wheel:
            probe.Click(step.at, step.button);
            break;
        case Step::Keys:
            probe.PressKeys(step.keys);
            break;
        }
        QTest::qWait(step.gapMs);
    }
}

// Whether two pictures of the memo differ at most where the text cursor blinks, in one column
// (or two next to each other, where it stands between pixels).
bool SameButTheCursor(const QList<unsigned> &before, const QList<unsigned> &after)
{
    int first = -1;
    for (qsizetype i = 0; i < before.size() && i < after.size(); ++i) {
        if (before[i] == after[i])
            continue;
        const int x = int(i % Memo.width());
        if (first < 0)
            first = x;
        else if (x < first || x > first + 1)
            return false;
    }
    return before.size() == after.size();
}

// Waits until the memo has shown the same, but for the cursor's blinking, for SettledMs.
void WaitUntilMemoSettles(Probe &probe)
{
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer still;
    still.start();
    QList<unsigned> last = probe.ClientPixels(Memo);
    while (still.elapsed() < SettledMs) {
        QVERIFY2(clock.elapsed() < SettlesWithinMs, "the memo kept changing");
        QTest::qWait(50);
        QList<unsigned> now = probe.ClientPixels(Memo);
        if (!SameButTheCursor(last, now))
            still.restart();
        last = std::move(now);
    }
}

qsizetype FirstDifference(const QString &a, const QString &b)
{
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    return i;
}

} // namespace

class TestStormHeld : public QObject
{
    Q_OBJECT

  private slots:
    void heldStormOnX11_data() { Seeds(X11Seeds); }
    void heldStormOnX11() { HeldStormActsAsAtRest(false); }
    void heldStormOnWayland_data() { Seeds(WaylandSeeds); }
    void heldStormOnWayland() { HeldStormActsAsAtRest(true); }

  private:
    // A seed takes some 25 s on either side, its two plays and their sessions, with the hold
    // handing its input on at the pace it was made (20 s where it handed it on at once); 30 s in
    // the sanitized build. Weston's side plays only half the seeds, for the time the whole test
    // run may take on two cores: the hold is the same there, only how input reaches it differs.
    static constexpr int X11Seeds = 10;
    static constexpr int WaylandSeeds = 5;

    static void Seeds(int count);
    void HeldStormActsAsAtRest(bool wayland);
    // The memo's text after `storm`, played at rest or during a run.
    void MemoAfter(const Storm &storm, bool wayland, bool held, QString &text);
};

void TestStormHeld::Seeds(int count)
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= quint32(count); ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

void TestStormHeld::HeldStormActsAsAtRest(bool wayland)
{
    QFETCH(quint32, seed);
    const Storm storm = StormOf(seed, !wayland);
    QString atRest;
    QString held;
    MemoAfter(storm, wayland, false, atRest);
    if (QTest::currentTestFailed())
        return;
    MemoAfter(storm, wayland, true, held);
    if (QTest::currentTestFailed())
        return;
    if (held == atRest)
        return;
    const qsizetype at = FirstDifference(held, atRest);
    const qsizetype from = qMax(at - 20, qsizetype(0));
    QFAIL(qPrintable(QString("seed %1 (%2 steps): held, the memo's text differs from character %3 "
                             "on; at rest \"%4\", held \"%5\"")
                         .arg(seed)
                         .arg(storm.size())
                         .arg(at)
                         .arg(atRest.mid(from, 60), held.mid(from, 60))));
}

void TestStormHeld::MemoAfter(const Storm &storm, bool wayland, bool held, QString &text)
{
    e2e::Session session;
    QVERIFY(session.Ready());
    Probe &probe = session.probe;
    if (wayland) {
        QVERIFY(session.StartOnWayland(session.WaylandEnvironment()));
    } else {
        QVERIFY2(session.display.StartWindowManager(), "openbox did not start");
        QVERIFY(session.Start());
    }
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE_WITH_TIMEOUT(probe.State(), Blank, 5000);
    if (held) {
        probe.ClickButton();
        QTRY_COMPARE_WITH_TIMEOUT(probe.State(), 1, 5000);
    }
    probe.Click(e2e::InMemo); // the keyboard to the memo, held during a run
    QTest::qWait(FocusMs);
    Play(probe, storm);
    if (held)
        QTRY_COMPARE_WITH_TIMEOUT(probe.State(), Finished, 20000);
    WaitUntilMemoSettles(probe);
    if (QTest::currentTestFailed())
        return;

    probe.PressKeys({"Control_L", "a"});
    probe.PressKeys({"Control_L", "c"});
    const auto copied = [&] {
        return wayland ? e2e::WaylandClipboard(session.display)
                       : e2e::Clipboard(session.display.Name());
    };
    QTRY_VERIFY_WITH_TIMEOUT(!(text = copied()).isEmpty(), 10000);
}

QTEST_GUILESS_MAIN(TestStormHeld)
#include "tst_e2e_stormheld.moc"
