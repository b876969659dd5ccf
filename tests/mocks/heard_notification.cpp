/*
 * Collects the names of Qt's accessibility notifications as they are shown, for a test to read
 * back. Listen empties the state before it hooks Hear in, and Stop leaves the list as it is, so
 * Said still answers afterwards.
 */
#include "heard.h"

#include <QAccessible>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

QStringList said;
QString renamed;

void Hear(QAccessibleEvent *event)
{
    QAccessibleInterface *from = event->accessibleInterface();
    if (!from || from->role() != QAccessible::Notification)
        return;
    // Read anew at each event: if the last NameChanged gave "new" and the show gives "old", the
    // entry is "(stale) old".
    const QString name = from->text(QAccessible::Name);
    if (event->type() == QAccessible::NameChanged)
        renamed = name;
    else if (event->type() == QAccessible::ObjectShow)
        said << (name == renamed ? name : "(stale) " + name);
}

// As when a screen reader listens; QAccessible::setActive does nothing on Qt's offscreen
// platform.
void SetActive(bool active)
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(active);
}

} // namespace

void heard::Listen()
{
    said.clear();
    renamed.clear();
    QAccessible::installUpdateHandler(Hear);
    SetActive(true);
}

QStringList heard::Said()
{
    return said;
}

void heard::Stop()
{
    QAccessible::installUpdateHandler(nullptr);
    SetActive(false);
}
