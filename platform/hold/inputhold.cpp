#include "inputhold.h"

#include "windowsystem.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <deque>
#include <optional>
#include <set>
#include <vector>

namespace {

using platform::windowsystem::HandOn;
namespace windowsystem = platform::windowsystem;

// What a run held waits this long after it: a screen reader takes what the run said last some
// 50 ms after it is said, and a run started at once by a held key would say something else
// before that.
constexpr int SpeakEndMs = 200;

// The longest gap between two held events that can mean anything while nothing is held down:
// a double click's, a triple click's and a link's one gesture end at the double-click
// interval, a search typed into a list at the keyboard's. Longer gaps are handed on as this
// one, so that the hand-on catches up with the user; while a button or a key is down (a drag
// and its auto-scroll, a key repeating) every gap is kept whole.
qint64 LongestMeaningfulGapMs()
{
    const QStyleHints *hints = QGuiApplication::styleHints();
    constexpr int JustOverMs = 100;
    return std::max(hints->mouseDoubleClickInterval(), hints->keyboardInputInterval()) + JustOverMs;
}

// A menu or a tool tip closes as it goes away; only the closing of the program's own window,
// by the user or the desktop, ends the program.
bool IsTheProgramsWindow(const QObject &receiver)
{
    const Qt::WindowType type = static_cast<const QWindow &>(receiver).type();
    return type == Qt::Window || type == Qt::Dialog;
}

// The buttons and keys held down at a point of the timeline.
class HeldDown
{
  public:
    bool Any() const { return buttons != Qt::NoButton || !keys.empty(); }
    void Follow(const QEvent &event);
    void FollowKey(quint32 key, bool pressed);
    void Clear() { *this = {}; }

  private:
    Qt::MouseButtons buttons = Qt::NoButton;
    std::set<quint32> keys;
};

void HeldDown::Follow(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        buttons = static_cast<const QMouseEvent &>(event).buttons();
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto &key = static_cast<const QKeyEvent &>(event);
        if (!key.isAutoRepeat())
            FollowKey(quint32(key.key()), key.type() == QEvent::KeyPress);
        break;
    }
    default:
        break;
    }
}

void HeldDown::FollowKey(quint32 key, bool pressed)
{
    if (pressed)
        keys.insert(key);
    else
        keys.erase(key);
}

// Keys, and what Qt makes of them: a shortcut's override, the menu the Menu key opens.
bool IsKey(const QEvent &event)
{
    if (event.type() == QEvent::ContextMenu)
        return static_cast<const QContextMenuEvent &>(event).reason() ==
               QContextMenuEvent::Keyboard;
    return event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease ||
           event.type() == QEvent::ShortcutOverride;
}

// One thing held: when the user made it, whether a button or a key was down since the thing
// before it, how it is handed on, and, for what comes back to the program once handed on,
// the window system's time it comes back with.
struct Held
{
    qint64 madeAt;
    bool whileDown;
    HandOn handOn;
    std::optional<quint64> comesBackWith;
};

// Holds input from the start of a run until the timeline of what it held has been handed on:
// after the run, at the pace it was made, with anything made meanwhile behind it. Input
// reaches a window (QWindow) before any widget, so holding it there holds it for the whole
// program; events sent to widgets directly, as tests and the program itself send them, pass.
// The program's own close goes through at once and drops everything held, so nothing acts on
// a window that is going away, nor starts another run.
class InputHold : public QObject
{
  public:
    // The hold now in force, made on first use.
    static InputHold &Current();
    // Also while a held event is handed on: input made in a loop of its own that it waits in
    // (a menu's, a drag's) is held behind what is still held.
    bool Holding() const { return running || awaiting || !timeline.empty(); }
    // A run or a call waits behind what is held, unless held input in its turn makes it: one
    // handed on, or a key back from the window system.
    bool Defers() const { return running || (handingOn == 0 && !cameBack && Holding()); }
    qint64 MadeAt() const
    {
        if (handingOn > 0)
            return handingOnMadeAt;
        return cameBack ? awaitedMadeAt : windowsystem::Now();
    }
    void Run(const std::function<void()> &run);
    void Add(qint64 madeAt, HandOn handOn, std::optional<quint64> comesBackWith = {});
    void AddKey(quint64 timestamp, quint32 code, bool pressed, HandOn handOn);
    void KeyIsBack();
    void HoldKeysBeforeQt() { keysBeforeQt = true; }
    // During a run keys reach the screen reader first and are held as Qt gives them; after it,
    // while what was held is handed on, they are held before Qt has them, where that is done.
    bool HoldsKeysBeforeQt() const { return keysBeforeQt && !running && Holding(); }

  protected:
    bool eventFilter(QObject *receiver, QEvent *event) override;

  private:
    // Takes the input that reaches a window after every application-wide filter has seen it:
    // a screen reader's among them takes the keys it wants first and hands the rest back.
    class AtWindows : public QObject
    {
      public:
        explicit AtWindows(InputHold &hold) : hold(hold) {}
        void Watch(QObject *window);
        void Unwatch();

      protected:
        bool eventFilter(QObject *receiver, QEvent *event) override
        {
            return hold.Record(receiver, *event);
        }

      private:
        InputHold &hold;
        std::vector<QPointer<QObject>> windows;
    };

    explicit InputHold(QObject *application);
    void Begin();
    bool Record(QObject *window, QEvent &event);
    void DropAll();
    void ScheduleNext();
    void HandOnNext();
    void HandOnCameBack();
    void HandOnAsMade(qint64 madeAt, const std::function<void()> &handOn);
    void Release();

    std::deque<Held> timeline;
    AtWindows atWindows;
    HeldDown heldDown; // at the timeline's end
    QTimer next;
    QTimer backWithin; // what was handed on and is to come back, once it has gone astray
    bool running = false;
    bool awaiting = false;     // what was handed on last is to come back first
    bool cameBack = false;     // and has, and acts before the event loop turns again
    bool keysBeforeQt = false; // keys are held before Qt has them, not as it gives them
    bool closed = false; // the program's window was closed: nothing more is held, nor handed on
    int handingOn = 0;   // held events being handed on, one inside another
    qint64 handingOnMadeAt = 0;
    qint64 awaitedMadeAt = 0;
    quint64 awaitedTime = 0; // the window system's
    qint64 lastMadeAt = 0;   // of the latest thing held
    qint64 pacedFrom = 0;    // when the last thing was handed on, or a run ended
    qint64 pacedMadeAt = 0;  // when that thing was made
};

InputHold &InputHold::Current()
{
    static QPointer<InputHold> hold;
    if (!hold)
        hold = new InputHold(QCoreApplication::instance());
    return *hold;
}

InputHold::InputHold(QObject *application) : QObject(application), atWindows(*this)
{
    next.setSingleShot(true);
    next.setTimerType(Qt::PreciseTimer);
    connect(&next, &QTimer::timeout, this, &InputHold::HandOnNext);
    // A key sent again to a window that went meanwhile does not come back.
    constexpr int ComeBackMs = 1000;
    backWithin.setSingleShot(true);
    backWithin.setInterval(ComeBackMs);
    connect(&backWithin, &QTimer::timeout, this, &InputHold::HandOnCameBack);
}

void InputHold::Run(const std::function<void()> &run)
{
    Begin();
    running = true;
    run();
    running = false;
    // Keys typed from now on are held before any input method has them, where that is done:
    // input methods listen for the held keys throughout.
    if (keysBeforeQt)
        windowsystem::SetInputMethodsListening(true);
    pacedFrom = windowsystem::Now() + SpeakEndMs;
    pacedMadeAt = timeline.empty() ? 0 : timeline.front().madeAt;
    ScheduleNext();
}

// Installed again by a run that a held event starts: Qt then only moves it to the front.
void InputHold::Begin()
{
    QCoreApplication::instance()->installEventFilter(this);
    windowsystem::SetInputMethodsListening(false);
    closed = false; // input after this run's start is this run's to hold
}

// Each thing is made no earlier than the one before it: the window system's times and the
// program's own differ by a few milliseconds.
void InputHold::Add(qint64 madeAt, HandOn handOn, std::optional<quint64> comesBackWith)
{
    if (closed)
        return;
    lastMadeAt = std::max(madeAt, lastMadeAt);
    timeline.push_back({lastMadeAt, heldDown.Any(), std::move(handOn), comesBackWith});
}

void InputHold::AddKey(quint64 timestamp, quint32 code, bool pressed, HandOn handOn)
{
    Add(windowsystem::MadeAt(timestamp, windowsystem::Now()), std::move(handOn), timestamp);
    heldDown.FollowKey(code, pressed);
}

// The key is back at the window system's side of Qt, which hands it on once the event loop
// turns: it acts as any held thing handed on acts, and what follows it waits until it has.
void InputHold::KeyIsBack()
{
    if (!awaiting || cameBack)
        return;
    cameBack = true;
    backWithin.stop();
    QTimer::singleShot(0, this, &InputHold::HandOnCameBack);
}

// What is handed on, and whatever it makes, counts as made when the held input was.
void InputHold::HandOnAsMade(qint64 madeAt, const std::function<void()> &handOn)
{
    const qint64 outer = handingOnMadeAt;
    handingOnMadeAt = madeAt;
    ++handingOn;
    handOn();
    --handingOn;
    handingOnMadeAt = outer;
}

// Whatever of the key Qt has not handed on yet goes first, then what follows it.
void InputHold::HandOnCameBack()
{
    if (!awaiting)
        return;
    awaiting = false;
    ScheduleNext(); // first, as in HandOnNext: the key may open a menu that waits in its own loop
    HandOnAsMade(awaitedMadeAt, [this] { windowsystem::DeliverWhatCame(awaitedTime); });
    cameBack = false;
}

bool InputHold::Record(QObject *window, QEvent &event)
{
    if (!Holding() || windowsystem::BeingHandedOn(event) || (HoldsKeysBeforeQt() && IsKey(event)) ||
        windowsystem::ComesBackFromInputMethod(event))
        return false;
    if (windowsystem::MadeAgain(event)) {
        event.accept(); // a shortcut's override accepted: no shortcut acts until the key does
        return true;
    }
    HandOn handOn = windowsystem::Keep(window, event);
    if (!handOn)
        return false;
    Add(windowsystem::MadeAt(event, windowsystem::Now()), std::move(handOn));
    heldDown.Follow(event);
    return true;
}

void InputHold::DropAll()
{
    closed = true;
    timeline.clear();
    next.stop();
    backWithin.stop();
    awaiting = false;
    cameBack = false;
}

bool InputHold::eventFilter(QObject *receiver, QEvent *event)
{
    if (windowsystem::AnsweredForInputMethod(*event))
        return true;
    if (!receiver->isWindowType())
        return false;
    if (event->type() == QEvent::Close && IsTheProgramsWindow(*receiver))
        DropAll();
    else if (Holding())
        atWindows.Watch(receiver);
    return false;
}

// Each thing waits for its own turn of the event loop, so that a close that has reached the
// program meanwhile is seen before it.
void InputHold::ScheduleNext()
{
    if (running || awaiting) // the run, or what is to come back, hands on the rest
        return;
    if (timeline.empty()) {
        next.stop();
        if (handingOn == 0)
            Release();
        return;
    }
    const Held &front = timeline.front();
    qint64 gap = std::max<qint64>(front.madeAt - pacedMadeAt, 0);
    if (!front.whileDown)
        gap = std::min(gap, LongestMeaningfulGapMs());
    next.start(int(std::max<qint64>(pacedFrom + gap - windowsystem::Now(), 0)));
}

void InputHold::HandOnNext()
{
    if (running || timeline.empty())
        return;
    const Held held = std::move(timeline.front());
    timeline.pop_front();
    pacedFrom = windowsystem::Now();
    pacedMadeAt = held.madeAt;
    awaiting = held.comesBackWith.has_value();
    awaitedMadeAt = held.madeAt;
    awaitedTime = held.comesBackWith.value_or(0);
    if (awaiting)
        backWithin.start();
    // Scheduled first: a held event that waits in a loop of its own, as a context menu does,
    // takes what follows it from that loop.
    ScheduleNext();
    HandOnAsMade(held.madeAt, held.handOn);
    if (!next.isActive())
        ScheduleNext();
}

void InputHold::Release()
{
    QCoreApplication::instance()->removeEventFilter(this);
    atWindows.Unwatch();
    heldDown.Clear();
    windowsystem::SetInputMethodsListening(true);
    closed = false;
}

void InputHold::AtWindows::Watch(QObject *window)
{
    if (std::find(windows.begin(), windows.end(), window) != windows.end())
        return;
    window->installEventFilter(this);
    windows.emplace_back(window);
}

void InputHold::AtWindows::Unwatch()
{
    for (const QPointer<QObject> &window : windows) {
        if (window)
            window->removeEventFilter(this);
    }
    windows.clear();
}

// Waits behind the run and the input it holds, if there are any, to call `call` after them;
// false if there are none.
bool DeferredBehindRun(QObject &owner, const std::function<void()> &call)
{
    InputHold &hold = InputHold::Current();
    if (!hold.Defers())
        return false;
    hold.Add(windowsystem::Now(), [owner = QPointer<QObject>(&owner), call] {
        if (owner)
            call();
    });
    return true;
}

} // namespace

void platform::RunHoldingInput(QObject &owner, const std::function<void()> &run)
{
    if (DeferredBehindRun(owner, [&owner, run] { RunHoldingInput(owner, run); }))
        return;
    InputHold::Current().Run(run);
}

void platform::AfterRun(QObject &owner, const std::function<void()> &call)
{
    if (!DeferredBehindRun(owner, call))
        call();
}

bool platform::InputHeld()
{
    return InputHold::Current().Holding();
}

qint64 platform::InputMadeAt()
{
    return InputHold::Current().MadeAt();
}

void platform::KeysHeldBeforeQt()
{
    InputHold::Current().HoldKeysBeforeQt();
}

bool platform::HoldsKeysBeforeQt()
{
    return InputHold::Current().HoldsKeysBeforeQt();
}

void platform::HoldKey(quint64 timestamp, quint32 code, bool pressed, std::function<void()> handOn)
{
    InputHold::Current().AddKey(timestamp, code, pressed, std::move(handOn));
}

void platform::HeldKeyIsBack()
{
    InputHold::Current().KeyIsBack();
}
