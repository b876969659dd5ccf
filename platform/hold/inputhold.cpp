#include "hold/inputhold.h"

#include "hold/windowsystem.h"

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
    void Clear() { *this = {}; }

  private:
    Qt::MouseButtons buttons = Qt::NoButton;
    std::set<int> keys;
};

void HeldDown::Follow(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        buttons = static_cast<const QMouseEvent &>(event).buttons();
        break;
    case QEvent::KeyPress:
        keys.insert(static_cast<const QKeyEvent &>(event).key());
        break;
    case QEvent::KeyRelease:
        if (!static_cast<const QKeyEvent &>(event).isAutoRepeat())
            keys.erase(static_cast<const QKeyEvent &>(event).key());
        break;
    default:
        break;
    }
}

// One thing held: when the user made it, whether a button or a key was down since the thing
// before it, and how it is handed on.
struct Held
{
    qint64 madeAt;
    bool whileDown;
    HandOn handOn;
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
    // While a held event is handed on, what it does acts at once, unless it starts a run.
    bool Holding() const { return running || (handingOn == 0 && !timeline.empty()); }
    qint64 MadeAt() const { return handingOn > 0 ? handingOnMadeAt : windowsystem::Now(); }
    void Run(const std::function<void()> &run);
    void Add(qint64 madeAt, HandOn handOn);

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
    void Release();

    std::deque<Held> timeline;
    AtWindows atWindows;
    HeldDown heldDown; // at the timeline's end
    QTimer next;
    bool running = false;
    bool closed = false; // the program's window was closed: nothing more is held, nor handed on
    int handingOn = 0;   // held events being handed on, one inside another
    qint64 handingOnMadeAt = 0;
    qint64 lastMadeAt = 0;  // of the latest thing held
    qint64 pacedFrom = 0;   // when the last thing was handed on, or a run ended
    qint64 pacedMadeAt = 0; // when that thing was made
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
}

void InputHold::Run(const std::function<void()> &run)
{
    Begin();
    running = true;
    run();
    running = false;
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
void InputHold::Add(qint64 madeAt, HandOn handOn)
{
    if (closed)
        return;
    lastMadeAt = std::max(madeAt, lastMadeAt);
    timeline.push_back({lastMadeAt, heldDown.Any(), std::move(handOn)});
}

bool InputHold::Record(QObject *window, QEvent &event)
{
    if (!Holding() || windowsystem::ComesBackFromInputMethod(event))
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
    if (running) // the run hands on the rest when it ends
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
    // Scheduled first: a held event that waits in a loop of its own, as a context menu does,
    // takes what follows it from that loop.
    ScheduleNext();
    const qint64 outer = handingOnMadeAt;
    handingOnMadeAt = held.madeAt;
    ++handingOn;
    held.handOn();
    --handingOn;
    handingOnMadeAt = outer;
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
    if (!hold.Holding())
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
