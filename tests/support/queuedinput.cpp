/*
 * Puts made-up mouse, key, wheel and close events in at Qt's window system interface, below the
 * widgets, so that they take the path of real input. The target is the native window of the
 * widget's top-level window, which must therefore have been created before a call. A call returns
 * before queued events are handled, so the caller has to let the event loop run to see their
 * effect.
 */
#include "queuedinput.h"

#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>
#include <qpa/qwindowsysteminterface_p.h>

void queuedinput::Click(QWidget *widget, QPoint at)
{
    // The default argument means the centre, so that one point outside the widget cannot be
    // clicked.
    if (at == QPoint(-1, -1))
        at = widget->rect().center();
    QWindow *window = widget->window()->windowHandle();
    const QPointF local = widget->mapTo(widget->window(), at);
    const QPointF global = widget->mapToGlobal(at);
    using WSI = QWindowSystemInterface;
    WSI::handleMouseEvent<WSI::AsynchronousDelivery>(window, local, global, Qt::LeftButton,
                                                     Qt::LeftButton, QEvent::MouseButtonPress);
    // The buttons given are those still down after the event: left for the press, none for the
    // release.
    WSI::handleMouseEvent<WSI::AsynchronousDelivery>(window, local, global, Qt::NoButton,
                                                     Qt::LeftButton, QEvent::MouseButtonRelease);
}

void queuedinput::Key(QWidget *widget, int key, const QString &text, ulong timestamp)
{
    QWindow *window = widget->window()->windowHandle();
    using WSI = QWindowSystemInterface;
    // Zero means now; press and release then carry the same time.
    if (timestamp == 0)
        timestamp = Now();
    WSI::handleKeyEvent<WSI::AsynchronousDelivery>(window, timestamp, QEvent::KeyPress, key,
                                                   Qt::NoModifier, text);
    WSI::handleKeyEvent<WSI::AsynchronousDelivery>(window, timestamp, QEvent::KeyRelease, key,
                                                   Qt::NoModifier, text);
}

ulong queuedinput::Now()
{
    // Read from the clock Qt stamps its own window system events with, so the times can be
    // compared.
    return ulong(QWindowSystemInterfacePrivate::eventTime.elapsed());
}

void queuedinput::Wheel(QWidget *widget)
{
    const QPoint at = widget->rect().center();
    QWindow *window = widget->window()->windowHandle();
    // Qt counts 120 to a wheel notch; a negative y turns it down.
    constexpr int Notch = 120;
    QWindowSystemInterface::handleWheelEvent(window, widget->mapTo(widget->window(), at),
                                             widget->mapToGlobal(at), QPoint(), QPoint(0, -Notch));
}

void queuedinput::Close(QWidget *widget)
{
    using WSI = QWindowSystemInterface;
    WSI::handleCloseEvent<WSI::AsynchronousDelivery>(widget->window()->windowHandle());
}
