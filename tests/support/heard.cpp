/*
 * Gathers what a screen reader would be told: Listen() empties the list and installs Hear() as
 * Qt's update handler, which keeps each text that SaidOf() finds in an event. Stop() removes the
 * handler but leaves the list readable.
 */
#include "heard.h"

#include <QAccessible>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

QStringList said;

void Hear(QAccessibleEvent *event)
{
    const QString text = heard::SaidOf(event);
    if (!text.isNull())
        said << text;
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
