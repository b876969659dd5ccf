#include "linklabel.h"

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
    if (bottomAligned && parentWidget())
        setGeometry(0, parentWidget()->height() - height(), parentWidget()->width(), height());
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
    if (click)
        emit clicked();
}
