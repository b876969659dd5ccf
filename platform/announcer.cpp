/*
 * Announces a text by making a widget appear: Announce stores the text and shows the widget, its
 * accessible interface gives that text as the name, and a timer hides it again.
 */
#include "announcer.h"

#include "accessible.h"

namespace {

constexpr int SpokenWithinMs = 2000;

class NotificationAccessible : public QAccessibleWidget
{
  public:
    explicit NotificationAccessible(Announcer *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const Announcer *>(widget())->Text();
        return QAccessibleWidget::text(kind);
    }
};

} // namespace

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    platform::SeenAs<Announcer, NotificationAccessible>();
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    quiet.setSingleShot(true);
    quiet.setInterval(SpokenWithinMs);
    connect(&quiet, &QTimer::timeout, this, &QWidget::hide);
}

void Announcer::Announce(const QString &text)
{
    // Showing a widget that is already visible does nothing, so it is hidden first.
    hide();
    said = text;
    show();
    quiet.start();
}
