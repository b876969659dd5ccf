#include "heard.h"

#include <QAccessible>

// Qt 6.8 and later: what is announced.
QString heard::SaidOf(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::Announcement)
        return {};
    return static_cast<QAccessibleAnnouncementEvent *>(event)->message();
}
