/*
 * Makes a label act as a link: a left press and release become clicked(), and its text colour is
 * adjusted to the theme when it is polished. If asked, it also stays along its parent's bottom
 * edge, following the parent's resizes through an event filter set in the constructor.
 */
#include "linklabel.h"

#include "contrast.h"

#include <QMouseEvent>

LinkLabel::LinkLabel(QWidget *parent) : QLabel(parent)
{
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
    // Takes the parent's full width but keeps its own height: in a parent 300 high, a label 20
    // high goes to y = 280.
    if (bottomAligned && parentWidget())
        setGeometry(0, parentWidget()->height() - height(), parentWidget()->width(), height());
}

// Polished once before it is first shown, when both its own colour and the theme's are known.
bool LinkLabel::event(QEvent *event)
{
    if (event->type() == QEvent::Polish)
        KeepReadable();
    return QLabel::event(event);
}

// A dark theme puts the form's pure blue on a dark window, where it cannot be read.
void LinkLabel::KeepReadable()
{
    QPalette colours = palette();
    const QColor readable =
        platform::ReadableColour(colours.color(QPalette::WindowText),
                                 colours.color(QPalette::Window), colours.color(QPalette::Link));
    if (readable == colours.color(QPalette::WindowText))
        return;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        colours.setColor(group, QPalette::WindowText, readable);
    setPalette(colours);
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

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed = false;
    QLabel::mouseReleaseEvent(event);
    // Emitted last, with the press already cleared, so a slot that runs an event loop finds no
    // click half made.
    if (click)
        emit clicked();
}
