#include "keyhold.h"

#include "inputhold.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

namespace {

// A key held is sent again to the window it was made in, through the X server, marked so that
// it passes: Qt then makes of it what it made of it the first time, with the modifiers it was
// made with, and hands it to the input method first. A byte the core protocol leaves unused
// (and Qt does not read) carries the mark.
class KeyHold : public QObject, public QAbstractNativeEventFilter
{
  public:
    explicit KeyHold(xcb_connection_t *connection)
        : QObject(QCoreApplication::instance()), connection(connection)
    {
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override;

  private:
    static constexpr uint8_t Released = 0x4b; // in the unused byte of a key sent again
    void SendAgain(xcb_key_press_event_t key);

    xcb_connection_t *connection;
};

bool KeyHold::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    auto *event = static_cast<xcb_generic_event_t *>(message);
    const uint8_t type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    auto *key = reinterpret_cast<xcb_key_press_event_t *>(event);
    if (key->pad0 == Released) {
        key->pad0 = 0;
        platform::HeldKeyIsBack();
        return false;
    }
    if (!platform::HoldsKeysBeforeQt())
        return false;
    platform::HoldKey(key->time, key->detail, type == XCB_KEY_PRESS,
                      [this, kept = *key] { SendAgain(kept); });
    return true;
}

// To the window with the keyboard now, as the X server sends a key made now: the one the key
// was made in (a menu's, a drag's) may have gone since.
void KeyHold::SendAgain(xcb_key_press_event_t key)
{
    if (const QWindow *focus = QGuiApplication::focusWindow())
        key.event = xcb_window_t(focus->winId());
    key.response_type &= 0x7f;
    key.pad0 = Released;
    xcb_send_event(connection, false, key.event, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&key));
    xcb_flush(connection);
}

} // namespace

void platform::HoldKeysBeforeInputMethods()
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    qApp->installNativeEventFilter(new KeyHold(x11->connection()));
    KeysHeldBeforeQt();
}
