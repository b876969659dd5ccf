#pragma once

#include <QStringList>

class QAccessibleEvent;

// What a screen reader hears of the program unasked: the texts it is given to say at once,
// from the accessibility events the program sends, in order. A notification whose new text
// was not signalled as a change of name first is heard as "(stale) " and its text.
namespace heard {

void Listen(); // from now on, with assistive technology active
QStringList Said();
void Stop();

// What an event says, or a null string; one for each way the program may speak.
QString SaidOf(QAccessibleEvent *event);

} // namespace heard
