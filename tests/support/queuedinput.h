#pragma once

#include <QPoint>

class QWidget;

// Input as the window system delivers it: queued, to be handled when the event loop next
// takes input, unlike QTest's events, which are delivered on the spot.
namespace queuedinput {

void Click(QWidget *widget, QPoint at = QPoint(-1, -1)); // -1, -1: the widget's centre
// At the window system's `timestamp`, or now.
void Key(QWidget *widget, int key, const QString &text, ulong timestamp = 0);
// The window system's time now.
ulong Now();
// A turn of the wheel by one notch, down, over the widget's centre.
void Wheel(QWidget *widget);
// The desktop's request to close the widget's window, as its close box makes it.
void Close(QWidget *widget);

} // namespace queuedinput
