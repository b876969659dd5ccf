#include "hold/inputhold.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <private/qguiapplication_p.h>
#include <qpa/qplatforminputcontext.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <deque>
#include <vector>

namespace {

using Delivery = std::function<void()>;

// What a run held waits this long after it: a screen reader takes what the run said last some
// 50 ms after it is said, and a run started at once by a held key would say something else
// before that.
constexpr int SpeakEndMs = 200;

// A key as the window system delivers it, before anything has had it.
bool IsKeyFromUser(const QEvent &event)
{
    return event.spontaneous() &&
           (event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease);
}

// A menu or a tool tip closes as it goes away; only the closing of the program's own window,
// by the user or the desktop, ends the program.
bool IsTheProgramsWindow(const QObject &receiver)
{
    const Qt::WindowType type = static_cast<const QWindow &>(receiver).type();
    return type == Qt::Window || type == Qt::Dialog;
}

// A pointer event shares its point with the device, which every later pointer event
// overwrites; so what is kept is the values, and the event is made anew just before it is sent.
Delivery Keep(QObject *receiver, const QMouseEvent &event)
{
    return [receiver = QPointer<QObject>(receiver), type = event.type(), local = event.position(),
            scene = event.scenePosition(), global = event.globalPosition(), button = event.button(),
            buttons = event.buttons(), modifiers = event.modifiers(), source = event.source(),
            device = QPointer<const QPointingDevice>(event.pointingDevice()),
            time = event.timestamp()] {
        if (!receiver || !device)
            return;
        QMouseEvent again(type, local, scene, global, button, buttons, modifiers, source, device);
        again.setTimestamp(time);
        QCoreApplication::sendEvent(receiver, &again);
    };
}

Delivery Keep(QObject *receiver, const QWheelEvent &event)
{
    return [receiver = QPointer<QObject>(receiver), local = event.position(),
            global = event.globalPosition(), pixels = event.pixelDelta(),
            angle = event.angleDelta(), buttons = event.buttons(), modifiers = event.modifiers(),
            phase = event.phase(), inverted = event.inverted(), source = event.source(),
            device = QPointer<const QPointingDevice>(event.pointingDevice()),
            time = event.timestamp()] {
        if (!receiver || !device)
            return;
        QWheelEvent again(local, global, pixels, angle, buttons, modifiers, phase, inverted, source,
                          device);
        again.setTimestamp(time);
        QCoreApplication::sendEvent(receiver, &again);
    };
}

// The input method (dead keys, Compose, an input method's engine) takes each key as the window
// system delivers it, for whatever has the keyboard then: during a run the keyboard is not yet
// where the input held before the key puts it. So a held key meets the input method again as
// it is handed on, and what the input method makes of it goes where the keyboard then is.
bool TakenByInputMethod(QKeyEvent &key)
{
    QPlatformInputContext *context = QGuiApplicationPrivate::platformIntegration()->inputContext();
    return context && (key.type() == QEvent::KeyPress || key.type() == QEvent::KeyRelease) &&
           context->filterEvent(&key);
}

// A key keeps nothing shared, so a copy of it is sent as it came.
Delivery Keep(QObject *receiver, const QKeyEvent &event)
{
    std::shared_ptr<QKeyEvent> copy(event.clone());
    return [receiver = QPointer<QObject>(receiver), copy] {
        if (receiver && !TakenByInputMethod(*copy))
            QCoreApplication::sendEvent(receiver, copy.get());
    };
}

// Text the input method composed, and the Menu key's request for a context menu, which the
// window system sends before the key itself: they keep nothing shared either.
Delivery KeepCopy(QObject *receiver, const QEvent &event)
{
    std::shared_ptr<QEvent> copy(event.clone());
    return [receiver = QPointer<QObject>(receiver), copy] {
        if (receiver)
            QCoreApplication::sendEvent(receiver, copy.get());
    };
}

// What the window system delivers to a window as the user's input, kept as its own kind to
// be handed on; nothing for anything else. Enter, leave and focus changes are not held: they
// only follow the pointer and the desktop.
Delivery Keep(QObject *receiver, const QEvent &event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return Keep(receiver, static_cast<const QMouseEvent &>(event));
    case QEvent::Wheel:
        return Keep(receiver, static_cast<const QWheelEvent &>(event));
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return Keep(receiver, static_cast<const QKeyEvent &>(event));
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
        return KeepCopy(receiver, event);
    default:
        return {};
    }
}

// Holds input from the start of a run until what it held has been handed on: after the run,
// one delivery at a time from the event loop, in order, with anything made meanwhile queued
// behind it. Input reaches a window (QWindow) before any widget, so holding it there holds it
// for the whole program; events sent to widgets directly, as tests and the program itself
// send them, pass. The program's own close goes through at once and drops everything queued,
// so nothing acts on a window that is going away, nor starts another run.
class InputHold : public QObject
{
  public:
    // The hold now in force, made on first use.
    static InputHold &Current();
    // While a delivery is made, what it does acts at once, unless it starts a run.
    bool Holding() const { return running || (delivering == 0 && !queue.empty()); }
    void Run(const std::function<void()> &run);
    void Defer(Delivery call);

  protected:
    bool eventFilter(QObject *receiver, QEvent *event) override;

  private:
    // Holds the keys that reach a window after every application-wide filter has seen them.
    class KeysAtWindow : public QObject
    {
      public:
        explicit KeysAtWindow(InputHold &hold) : hold(hold) {}
        void Watch(QObject *window);
        void Unwatch();

      protected:
        bool eventFilter(QObject *receiver, QEvent *event) override;

      private:
        InputHold &hold;
        std::vector<QPointer<QObject>> windows;
    };

    explicit InputHold(QObject *application) : QObject(application), keysAtWindow(*this) {}
    bool Hold(QObject *receiver, const QEvent &event);
    void ScheduleNext(int afterMs = 0);
    void DeliverNext();
    void Release();

    std::deque<Delivery> queue;
    KeysAtWindow keysAtWindow;
    bool running = false;   // a run is under way
    int delivering = 0;     // deliveries being made, one inside another
    bool scheduled = false; // the next delivery is waiting in the event loop
    bool closing = false;   // the program's window was closed while holding
};

InputHold &InputHold::Current()
{
    static QPointer<InputHold> hold;
    if (!hold)
        hold = new InputHold(QCoreApplication::instance());
    return *hold;
}

void InputHold::Run(const std::function<void()> &run)
{
    // Installed again by a run that a delivery starts: Qt then only moves it to the front.
    QCoreApplication::instance()->installEventFilter(this);
    // What a close dropped stays dropped; input after this run's start is this run's to hold.
    closing = false;
    running = true;
    run();
    running = false;
    ScheduleNext(SpeakEndMs);
}

void InputHold::Defer(Delivery call)
{
    if (!closing)
        queue.push_back(std::move(call));
}

// Each delivery waits for its own turn of the event loop, so that a close that has reached the
// program meanwhile is seen before it.
void InputHold::ScheduleNext(int afterMs)
{
    if (scheduled)
        return;
    if (!queue.empty()) {
        scheduled = true;
        QTimer::singleShot(afterMs, this, &InputHold::DeliverNext);
    } else if (!running && delivering == 0) {
        Release();
    }
}

void InputHold::DeliverNext()
{
    scheduled = false;
    if (running) // a run that a delivery started hands on the rest when it ends
        return;
    QCoreApplication::processEvents(); // a close or new input already made, before this one
    if (queue.empty())
        return ScheduleNext();
    const Delivery next = std::move(queue.front());
    queue.pop_front();
    // Scheduled first: a delivery that waits in a loop of its own, as a context menu does,
    // takes what follows it from that loop.
    ScheduleNext();
    ++delivering;
    next();
    --delivering;
    ScheduleNext();
}

void InputHold::Release()
{
    QCoreApplication::instance()->removeEventFilter(this);
    keysAtWindow.Unwatch();
    closing = false;
}

bool InputHold::Hold(QObject *receiver, const QEvent &event)
{
    if (!Holding())
        return false;
    Delivery kept = Keep(receiver, event);
    if (!kept)
        return false;
    Defer(std::move(kept));
    return true;
}

bool InputHold::eventFilter(QObject *receiver, QEvent *event)
{
    // The input method sends what it composed to the widget that has the keyboard.
    if (event->type() == QEvent::InputMethod)
        return Hold(receiver, *event);
    if (!receiver->isWindowType())
        return false;
    if (event->type() == QEvent::Close && IsTheProgramsWindow(*receiver)) {
        closing = true;
        queue.clear();
        return false;
    }
    // A screen reader takes the keys it wants through a filter like this one, which may stand
    // behind it; the keys it leaves come back later, no longer spontaneous, and are held then.
    if (IsKeyFromUser(*event) && Holding()) {
        keysAtWindow.Watch(receiver);
        return false;
    }
    return Hold(receiver, *event);
}

void InputHold::KeysAtWindow::Watch(QObject *window)
{
    if (std::find(windows.begin(), windows.end(), window) != windows.end())
        return;
    window->installEventFilter(this);
    windows.emplace_back(window);
}

void InputHold::KeysAtWindow::Unwatch()
{
    for (const QPointer<QObject> &window : windows) {
        if (window)
            window->removeEventFilter(this);
    }
    windows.clear();
}

bool InputHold::KeysAtWindow::eventFilter(QObject *receiver, QEvent *event)
{
    return IsKeyFromUser(*event) && hold.Hold(receiver, *event);
}

// Waits behind the run and the input it holds, if there are any, to call `call` after them;
// false if there are none.
bool DeferredBehindRun(QObject &owner, const std::function<void()> &call)
{
    InputHold &hold = InputHold::Current();
    if (!hold.Holding())
        return false;
    hold.Defer([owner = QPointer<QObject>(&owner), call] {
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
