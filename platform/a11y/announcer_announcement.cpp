#include "announcer.h"

#include <QAccessible>
#include <QWidget>

// Qt 6.8 and later can announce without any object to show: the screen reader (Orca 48) says
// the text alone, without a role word. Assertive, so that a newer state cuts off one that is
// still being said instead of queueing behind it.
Announcer::Announcer(QWidget *speaker) : QObject(speaker) {}

void Announcer::Announce(const QString &text)
{
    said = text;
    QAccessibleAnnouncementEvent event(parent(), text);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&event);
}
