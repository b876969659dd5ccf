#include "heard.h"

#include <QAccessible>

// Before Qt 6.8: the name of a notification as it is shown, stale unless its change was
// signalled first.
QString heard::SaidOf(QAccessibleEvent *event)
{
    static QString renamed;
    QAccessibleInterface *from = event->accessibleInterface();
    if (!from || from->role() != QAccessible::Notification)
        return {};
    const QString name = from->text(QAccessible::Name);
    if (event->type() == QAccessible::NameChanged)
        renamed = name;
    if (event->type() != QAccessible::ObjectShow)
        return {};
    return name == renamed ? name : "(stale) " + name;
}
