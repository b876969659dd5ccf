#include "drophold.h"

#include "inputhold.h"

#include <QAbstractNativeEventFilter>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

#include <xcb/xcb.h>

namespace {

// XDND, the X11 drag-and-drop protocol: the source sends XdndDrop to the target window and
// waits for XdndFinished, serving the data meanwhile. Qt reads the data and answers while it
// handles the message, so holding the message holds the whole drop. The message is then sent
// again to the same window, marked so that it passes, and the source, still waiting, serves
// its data after the run. A field the protocol reserves (and Qt does not read) carries the mark.
class DropHold : public QObject, public QAbstractNativeEventFilter
{
  public:
    DropHold(xcb_connection_t *connection, xcb_atom_t drop)
        : QObject(QCoreApplication::instance()), connection(connection), drop(drop)
    {
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override;

  private:
    static constexpr uint32_t Released = 0x50524e43; // in the reserved field of a drop sent again
    // How long a drop sent again may take to come back: it does not once its window has gone.
    static constexpr int ComeBackMs = 1000;
    void SendAgain(xcb_client_message_event_t message);

    xcb_connection_t *connection;
    xcb_atom_t drop;
    QPointer<QEventLoop> awaiting; // waits for a drop sent again to have been handled
};

bool DropHold::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    auto *event = static_cast<xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    auto *client = reinterpret_cast<xcb_client_message_event_t *>(event);
    if (client->type != drop || client->format != 32)
        return false;
    if (client->data.data32[1] == Released) {
        client->data.data32[1] = 0;
        if (awaiting) // once Qt has handled the drop, which it does before the loop turns again
            QMetaObject::invokeMethod(awaiting, &QEventLoop::quit, Qt::QueuedConnection);
        return false;
    }
    if (!platform::InputHeld())
        return false;
    platform::AfterRun(*this, [this, kept = *client] { SendAgain(kept); });
    return true;
}

// The message goes round through the X server, and what was held after the drop must wait
// until it is back and handled: input is held meanwhile, as during a run.
void DropHold::SendAgain(xcb_client_message_event_t message)
{
    message.response_type = XCB_CLIENT_MESSAGE;
    message.data.data32[1] = Released;
    platform::RunHoldingInput(*this, [this, message] {
        QEventLoop loop;
        awaiting = &loop;
        QTimer::singleShot(ComeBackMs, &loop, &QEventLoop::quit);
        xcb_send_event(connection, false, message.window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&message));
        xcb_flush(connection);
        loop.exec();
    });
}

xcb_atom_t Atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, uint16_t(strlen(name)), name), nullptr);
    xcb_atom_t atom = XCB_ATOM_NONE;
    if (reply)
        atom = reply->atom;
    free(reply);
    return atom;
}

} // namespace

void platform::HoldDropsDuringRuns()
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    const xcb_atom_t drop = Atom(x11->connection(), "XdndDrop");
    if (drop == XCB_ATOM_NONE)
        return;
    qApp->installNativeEventFilter(new DropHold(x11->connection(), drop));
}
