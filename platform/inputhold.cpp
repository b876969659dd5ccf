#include "inputhold.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>

#include <deque>

namespace {

using Delivery = std::function<void()>;

// What the window system delivers to a window as the user's input. Enter, leave and focus
// changes are not held: they only follow the pointer and the desktop.
bool IsInput(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return true;
    default:
        return false;
    }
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

Delivery Keep(QObject *receiver, const QEvent &event)
{
    if (event.type() == QEvent::Wheel)
        return Keep(receiver, static_cast<const QWheelEvent &>(event));
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease &&
        event.type() != QEvent::ShortcutOverride)
        return Keep(receiver, static_cast<const QMouseEvent &>(event));
    std::shared_ptr<QEvent> copy(event.clone());
    return [receiver = QPointer<QObject>(receiver), copy] {
        if (receiver)
            QCoreApplication::sendEvent(receiver, copy.get());
    };
}

// What a run held, handed on in order once it ends: sent one by one from the event loop.
std::deque<Delivery> pending;
bool replaying = false;

void Replay()
{
    replaying = true;
    while (!pending.empty()) {
        const Delivery next = std::move(pending.front());
        pending.pop_front();
        next();
    }
    replaying = false;
}

// Watches every event for the length of one run. Input reaches a window (QWindow) before any
// widget, so holding it there holds it for the whole program; events sent to widgets
// directly, as tests and the program itself send them, pass.
class InputHold : public QObject
{
  public:
    InputHold();
    ~InputHold() override;
    Q_DISABLE_COPY_MOVE(InputHold)

    static InputHold *Current() { return current; }
    void Defer(Delivery call);

  protected:
    bool eventFilter(QObject *receiver, QEvent *event) override;

  private:
    static inline InputHold *current = nullptr;
    std::deque<Delivery> held;
    bool closing = false;
};

// A run started by held input takes over what was held behind that input, so that it comes
// before anything made during this run.
InputHold::InputHold() : held(std::move(pending))
{
    pending.clear();
    current = this;
    QCoreApplication::instance()->installEventFilter(this);
}

InputHold::~InputHold()
{
    current = nullptr;
    QCoreApplication::instance()->removeEventFilter(this);
    pending = std::move(held);
    if (!pending.empty() && !replaying)
        QMetaObject::invokeMethod(QCoreApplication::instance(), Replay, Qt::QueuedConnection);
}

void InputHold::Defer(Delivery call)
{
    if (!closing)
        held.push_back(std::move(call));
}

bool InputHold::eventFilter(QObject *receiver, QEvent *event)
{
    if (!receiver->isWindowType())
        return false;
    if (event->type() == QEvent::Close) {
        // Nothing held may act on a window that is going away, nor start another run.
        closing = true;
        held.clear();
        return false;
    }
    if (!IsInput(*event))
        return false;
    if (!closing)
        held.push_back(Keep(receiver, *event));
    return true;
}

// Waits for the current run, if there is one, to call `call` after it; false if there is none.
bool DeferredBehindRun(QObject &owner, const std::function<void()> &call)
{
    InputHold *hold = InputHold::Current();
    if (!hold)
        return false;
    hold->Defer([owner = QPointer<QObject>(&owner), call] {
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
    InputHold hold;
    run();
}

void platform::AfterRun(QObject &owner, const std::function<void()> &call)
{
    if (!DeferredBehindRun(owner, call))
        call();
}
