#include "announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>

namespace {

// Before Qt 6.8 the one way to have a screen reader say something unasked, wherever the focus
// is, is a notification that appears; Orca (43) says it without the word "notification" when
// it stands in a status line. So the announcer is such a notification in such a line, seen
// only from below: neither is among its parent's children, and nothing walking the window's
// tree finds them. Nothing is shown on screen, so the window system has nothing to do.
class HiddenAccessible : public QAccessibleObject
{
  public:
    HiddenAccessible(QObject *object, QAccessible::Role role, QAccessibleInterface *parent)
        : QAccessibleObject(object), kind(role), above(parent)
    {
    }

    QAccessibleInterface *parent() const override { return above; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return kind; }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && this->kind == QAccessible::Notification)
            return static_cast<const Announcer *>(object())->Text();
        return {};
    }

  private:
    QAccessible::Role kind;
    QAccessibleInterface *above;
};

QAccessibleInterface *NotificationOf(Announcer &announcer)
{
    if (QAccessibleInterface *known = QAccessible::queryAccessibleInterface(&announcer);
        known && known->role() == QAccessible::Notification)
        return known;
    auto *line = new QObject(&announcer);
    auto *speaker = static_cast<QWidget *>(announcer.parent());
    auto *statusLine = new HiddenAccessible(
        line, QAccessible::StatusBar, QAccessible::queryAccessibleInterface(speaker->window()));
    QAccessible::registerAccessibleInterface(statusLine);
    auto *notification = new HiddenAccessible(&announcer, QAccessible::Notification, statusLine);
    QAccessible::registerAccessibleInterface(notification);
    return notification;
}

} // namespace

Announcer::Announcer(QWidget *speaker) : QObject(speaker) {}

// The name changes first, so that a screen reader that keeps names (Orca 48) reads the new one.
void Announcer::Announce(const QString &text)
{
    said = text;
    QAccessibleInterface *notification = NotificationOf(*this);
    QAccessibleEvent renamed(notification, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
