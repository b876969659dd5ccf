#include "windowsystem.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <QWindow>
#include <private/qguiapplication_p.h>
#include <qpa/qplatforminputcontext.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qwindowsysteminterface.h>
#include <qpa/qwindowsysteminterface_p.h>

#include <algorithm>
#include <deque>
#include <limits>
#include <memory>
#include <vector>

namespace {

using platform::windowsystem::HandOn;

bool inputMethodsListening = true;

// Input methods ask whether the widget with the keyboard takes composed text, and take no key
// while it does not.
void Listen(bool listening)
{
    if (listening == inputMethodsListening)
        return;
    inputMethodsListening = listening;
    QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

// Input methods listen for each held key handed on. fcitx5's Qt side, though, ends what it is
// composing each time it is told that no widget takes composed text: it listens from the first
// of held keys handed on one after another until what is handed on is no key, and a key typed
// meanwhile meets it as it is typed.
bool listeningForHeldKeys = false;

bool EndsComposingWhenTold(const QPlatformInputContext &context)
{
    return qstrcmp(context.metaObject()->className(), "fcitx::QFcitxPlatformInputContext") == 0;
}

void ListenForHeldKeys()
{
    listeningForHeldKeys = listeningForHeldKeys || !inputMethodsListening;
    Listen(true);
}

void StopListeningForHeldKeys()
{
    if (!listeningForHeldKeys)
        return;
    listeningForHeldKeys = false;
    Listen(false);
}

// The window system's time of the input being handed on, told from input made meanwhile by
// its time; one inside another as a handed-on event waits in a loop of its own.
std::vector<quint64> handingOnTimes;

class HandingOn
{
  public:
    explicit HandingOn(quint64 time) { handingOnTimes.push_back(time); }
    ~HandingOn() { handingOnTimes.pop_back(); }
    HandingOn(const HandingOn &) = delete;
    HandingOn &operator=(const HandingOn &) = delete;
};

// Given as the window system gives it: Qt makes of it, again, what it made of it the first time
// (a double click from two presses close in time, the focus a click gives), and what the
// program's filters see of it is what they saw the first time.
template <typename Event, typename... Values>
void Process(quint64 time, const QPointer<QWindow> &window, const Values &...values)
{
    if (!window)
        return;
    StopListeningForHeldKeys();
    Event event(window, values...);
    const HandingOn handingOn(time);
    QGuiApplicationPrivate::processWindowSystemEvent(&event);
}

// Qt takes a press for a double click when it follows the last press it saw closely enough;
// the last it saw may be this very press, when the window system gave it, and no press is
// its own double click. Each press Qt sees, given or handed on, is counted.
quint64 pressesSeen = 0;
quint64 lastPressSeen = 0;

quint64 SeePress()
{
    lastPressSeen = ++pressesSeen;
    return lastPressSeen;
}

void ForgetIfLastSeen(quint64 press)
{
    if (press == lastPressSeen)
        QGuiApplicationPrivate::mousePressButton = Qt::NoButton;
}

// Where the window system would send a click made now: a menu open when it was made may have
// closed since, and the click goes to the window under the pointer instead.
QWindow *PointedAt(const QPointer<QWindow> &madeIn, QPointF global, QPointF &local)
{
    if (madeIn && madeIn->isVisible())
        return madeIn;
    QWindow *under = QGuiApplication::topLevelAt(global.toPoint());
    if (under)
        local = under->mapFromGlobal(global);
    return under;
}

HandOn Keep(QWindow *window, const QMouseEvent &event)
{
    const quint64 press = event.type() == QEvent::MouseButtonPress ? SeePress() : 0;
    return [window = QPointer<QWindow>(window), time = ulong(event.timestamp()), press,
            local = event.position(), global = event.globalPosition(), buttons = event.buttons(),
            modifiers = event.modifiers(), button = event.button(), type = event.type(),
            source = event.source(),
            device = QPointer<const QPointingDevice>(event.pointingDevice())] {
        if (!device)
            return;
        if (press != 0) {
            ForgetIfLastSeen(press);
            SeePress();
        }
        QPointF at = local;
        Process<QWindowSystemInterfacePrivate::MouseEvent>(
            time, PointedAt(window, global, at), time, at, global, buttons, modifiers, button, type,
            source, false, device.get());
    };
}

HandOn Keep(QWindow *window, const QWheelEvent &event)
{
    return [window = QPointer<QWindow>(window), time = ulong(event.timestamp()),
            local = event.position(), global = event.globalPosition(), pixels = event.pixelDelta(),
            angle = event.angleDelta(), modifiers = event.modifiers(), phase = event.phase(),
            source = event.source(), inverted = event.inverted(),
            device = QPointer<const QPointingDevice>(event.pointingDevice())] {
        if (device)
            Process<QWindowSystemInterfacePrivate::WheelEvent>(
                time, window, time, local, global, pixels, angle, 0, Qt::Vertical, modifiers, phase,
                source, inverted, device.get());
    };
}

HandOn Keep(QWindow *window, const QContextMenuEvent &event)
{
    return [window = QPointer<QWindow>(window), mouse = event.reason() == QContextMenuEvent::Mouse,
            at = event.pos(), global = event.globalPos(), modifiers = event.modifiers()] {
        Process<QWindowSystemInterfacePrivate::ContextMenuEvent>(0, window, mouse, at, global,
                                                                 modifiers);
    };
}

// The keys an input method was handed and may hand back, by what they are and their time (a
// screen reader's bridge hands a key back without its time); the oldest go once the input
// methods have kept too many to hand back.
struct KeySign
{
    QEvent::Type type;
    quint32 scanCode;
    quint32 virtualKey;
    QString text;
    quint64 time;
    bool Matches(const KeySign &other) const
    {
        return type == other.type && scanCode == other.scanCode && virtualKey == other.virtualKey &&
               text == other.text && (time == other.time || other.time == 0);
    }
};
constexpr std::size_t KeptByInputMethods = 64;
std::deque<KeySign> withInputMethod;

KeySign SignOf(const QKeyEvent &key)
{
    const QEvent::Type type =
        key.type() == QEvent::ShortcutOverride ? QEvent::KeyPress : key.type();
    return {type, key.nativeScanCode(), key.nativeVirtualKey(), key.text(), key.timestamp()};
}

// As the window system hands a key on: to the input method first, for the widget that has the
// keyboard now.
bool TakenByInputMethod(QKeyEvent &key)
{
    QPlatformInputContext *context = QGuiApplicationPrivate::platformIntegration()->inputContext();
    if (!context)
        return false;
    ListenForHeldKeys();
    const bool taken = context->filterEvent(&key);
    if (!EndsComposingWhenTold(*context))
        StopListeningForHeldKeys();
    if (taken) {
        withInputMethod.push_back(SignOf(key));
        if (withInputMethod.size() > KeptByInputMethods)
            withInputMethod.pop_front();
    }
    return taken;
}

// A key goes on as the screen reader's bridge hands back a key it leaves, not as the window
// system gives it: the screen reader heard it as it was made, and must not hear it twice.
HandOn Keep(QWindow *window, const QKeyEvent &event)
{
    return [window = QPointer<QWindow>(window), key = std::shared_ptr<QKeyEvent>(event.clone())] {
        const HandingOn handingOn(key->timestamp());
        if (!window || TakenByInputMethod(*key))
            return;
        if (key->type() == QEvent::KeyPress &&
            QWindowSystemInterface::handleShortcutEvent(
                window, key->timestamp(), key->key(), key->modifiers(), key->nativeScanCode(),
                key->nativeVirtualKey(), key->nativeModifiers(), key->text(), key->isAutoRepeat(),
                key->count()))
            return;
        QCoreApplication::sendEvent(window, key.get());
    };
}

} // namespace

HandOn platform::windowsystem::Keep(QObject *window, const QEvent &event)
{
    auto *shown = static_cast<QWindow *>(window);
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return ::Keep(shown, static_cast<const QMouseEvent &>(event));
    case QEvent::Wheel:
        return ::Keep(shown, static_cast<const QWheelEvent &>(event));
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return ::Keep(shown, static_cast<const QKeyEvent &>(event));
    case QEvent::ContextMenu:
        return ::Keep(shown, static_cast<const QContextMenuEvent &>(event));
    default:
        return {};
    }
}

bool platform::windowsystem::MadeAgain(const QEvent &event)
{
    return event.type() == QEvent::MouseButtonDblClick || event.type() == QEvent::ShortcutOverride;
}

bool platform::windowsystem::BeingHandedOn(const QEvent &event)
{
    const auto *input = dynamic_cast<const QInputEvent *>(&event);
    return !handingOnTimes.empty() && (!input || input->timestamp() == handingOnTimes.back());
}

qint64 platform::windowsystem::Now()
{
    return QDeadlineTimer::current().deadline();
}

// The window system's clock runs apart from the program's: the distance between the two is
// that of the event that came the soonest after it was made. An event far later than that
// shows the window system's clock has been set back.
qint64 platform::windowsystem::MadeAt(quint64 timestamp, qint64 fallback)
{
    static qint64 distance = std::numeric_limits<qint64>::max();
    constexpr qint64 SetBackMs = 10000;
    if (timestamp == 0)
        return fallback;
    const qint64 seen = fallback - qint64(timestamp);
    if (seen < distance || seen - distance > SetBackMs)
        distance = seen;
    return qint64(timestamp) + distance;
}

qint64 platform::windowsystem::MadeAt(const QEvent &event, qint64 fallback)
{
    const auto *input = dynamic_cast<const QInputEvent *>(&event);
    return MadeAt(input ? input->timestamp() : 0, fallback);
}

void platform::windowsystem::DeliverWhatCame(quint64 time)
{
    const HandingOn handingOn(time);
    QWindowSystemInterface::flushWindowSystemEvents();
}

bool platform::windowsystem::ComesBackFromInputMethod(const QEvent &event)
{
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease &&
        event.type() != QEvent::ShortcutOverride)
        return false;
    const KeySign sign = SignOf(static_cast<const QKeyEvent &>(event));
    const auto found = std::find_if(withInputMethod.begin(), withInputMethod.end(),
                                    [&sign](const KeySign &kept) { return kept.Matches(sign); });
    if (found == withInputMethod.end())
        return false;
    if (event.type() != QEvent::ShortcutOverride) // the key itself follows its override
        withInputMethod.erase(found);
    return true;
}

void platform::windowsystem::SetInputMethodsListening(bool listening)
{
    listeningForHeldKeys = false;
    if (!listening) // what they were handed before has come back by now, or never will
        withInputMethod.clear();
    Listen(listening);
}

bool platform::windowsystem::AnsweredForInputMethod(QEvent &event)
{
    if (inputMethodsListening || event.type() != QEvent::InputMethodQuery)
        return false;
    auto &query = static_cast<QInputMethodQueryEvent &>(event);
    if (!(query.queries() & Qt::ImEnabled))
        return false;
    query.setValue(Qt::ImEnabled, false);
    query.accept();
    return true;
}
