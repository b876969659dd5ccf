#include "linklabel.h"

#include "accessible.h"
#include "contrast.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

namespace {

// What assistive technology sees: a link that it can follow with the press action exactly as
// a click follows it. It takes no focus, so it offers nothing else. Its name is the form's
// short one where the form gives one, since a screen reader reads out every symbol of the
// line's text; the address stays its value and its description.
class LinkAccessible : public QAccessibleWidget
{
  public:
    explicit LinkAccessible(LinkLabel *link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override
    {
        const auto *link = static_cast<const LinkLabel *>(widget());
        if (kind == QAccessible::Name)
            return link->accessibleName().isEmpty() ? link->text() : link->accessibleName();
        if (kind == QAccessible::Value || kind == QAccessible::Description)
            return link->address().toString();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &name) override
    {
        if (name == pressAction())
            static_cast<LinkLabel *>(widget())->Press();
    }
};

} // namespace

LinkLabel::LinkLabel(QWidget *parent) : QLabel(parent)
{
    platform::SeenAs<LinkLabel, LinkAccessible>();
    if (parent)
        parent->installEventFilter(this);
}

void LinkLabel::setAlignBottom(bool on)
{
    bottomAligned = on;
    FollowBottomEdge();
}

void LinkLabel::FollowBottomEdge()
{
    if (bottomAligned && parentWidget())
        setGeometry(0, parentWidget()->height() - height(), parentWidget()->width(), height());
}

// Polished once before it is first shown, when both its own colour and the theme's are known;
// the theme may change while it runs.
bool LinkLabel::event(QEvent *event)
{
    if (event->type() == QEvent::Polish && !formColour.isValid())
        formColour = palette().color(QPalette::WindowText);
    if (event->type() == QEvent::Polish ||
        (event->type() == QEvent::PaletteChange && formColour.isValid()))
        KeepReadable();
    return QLabel::event(event);
}

// A dark theme puts the form's pure blue on a dark window, where it cannot be read.
// Only the text's colour is the line's own: the rest follows the theme as it changes.
void LinkLabel::KeepReadable()
{
    const QPalette now = palette();
    const QColor readable = platform::ReadableColour(formColour, now.color(QPalette::Window),
                                                     now.color(QPalette::Link));
    if (readable == now.color(QPalette::WindowText))
        return;
    QPalette own;
    own.setResolveMask(0);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        own.setColor(group, QPalette::WindowText, readable);
    setPalette(own);
}

bool LinkLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        FollowBottomEdge();
    return QLabel::eventFilter(watched, event);
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

// The second press of a double click completes the first click's gesture.
void LinkLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    pressed = false;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        Follow(Way::Click);
}

// In its turn, so that a press held during a run meets the clicks held with it.
void LinkLabel::Press()
{
    pressTurn(*this, [this] { Follow(Way::Press); });
}

// A screen reader's click comes as a synthesized click and the press action, in either order.
void LinkLabel::Follow(Way way)
{
    const qint64 now = madeAt();
    const bool sameGesture =
        way != lastWay && lastMadeAt != 0 &&
        now - lastMadeAt < QGuiApplication::styleHints()->mouseDoubleClickInterval();
    lastWay = way;
    lastMadeAt = now;
    if (!sameGesture)
        emit clicked();
}
