#pragma once

#include <QtGlobal>

#include <functional>

class QEvent;
class QObject;

// The input as the window system hands it to the program's windows, kept to be handed on again
// later as the window system hands it on: the one place where the hold reaches into Qt's
// platform layer and its private API.
namespace platform::windowsystem {

using HandOn = std::function<void()>;

// How to hand `event`, which the window system gave `window`, on again: clicks, moves, wheel
// turns, keys and a context-menu request, with the time the window system gave them. Nothing
// for what is not input, nor for what Qt makes of input itself (a double click, a shortcut's
// override), which handing the input on makes again. A key is handed first to the input
// method of whatever has the keyboard then, as the window system hands it.
HandOn Keep(QObject *window, const QEvent &event);
// Whether `event` is what Qt made of input, and makes again as the input is handed on.
bool MadeAgain(const QEvent &event);
// Whether `event` is held input being handed on now, or what Qt makes of it: not input made
// meanwhile, in a loop of its own that what is handed on waits in.
bool BeingHandedOn(const QEvent &event);

// When the user made the input `event`, on the clock of Now(), from the window system's own
// time; `fallback` where it gives none.
qint64 MadeAt(const QEvent &event, qint64 fallback);
qint64 MadeAt(quint64 timestamp, qint64 fallback);
qint64 Now();

// Hands on at once what the window system has given Qt and Qt has not yet handed on: held
// input made at the window system's `time`, given the program again.
void DeliverWhatCame(quint64 time);

// Whether `event` is a key that an input method hands back, untouched, after it was handed a
// held key: it is that key going on, and is not held again.
bool ComesBackFromInputMethod(const QEvent &event);

// While input methods are not listening, no key reaches one as the window system delivers
// it: an input method would compose the keys held during a run before the hold has them.
// `event` is a question an input method asks the widget with the keyboard; true once it has
// been answered here.
void SetInputMethodsListening(bool listening);
bool AnsweredForInputMethod(QEvent &event);

} // namespace platform::windowsystem
