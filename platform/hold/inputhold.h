#pragma once

#include <QtGlobal>

#include <functional>

class QObject;

namespace platform {

// Runs `run` with the user's input held: clicks, moves, keys and wheel turns that reach the
// program's windows meanwhile are handed on after it, in order and at the pace they were
// made, each as far in time from the one before it as when it was made (a gap in which
// nothing was held down, longer than any that means something, is shortened). Input made
// while held input is still being handed on waits behind it. No key reaches an input method
// before the hold has it: each meets the input method of whatever has the keyboard as it is
// handed on. A request to close a window is not held: it goes through at once and drops what
// is held, so the program can always be closed. A call made while input is held, from
// whatever path, is not nested: it runs in its turn among the held input, unless `owner` has
// gone by then.
void RunHoldingInput(QObject &owner, const std::function<void()> &run);

// Calls `call` now or, while input is held, in its turn among it, as held input would act:
// for what acts on the user's behalf without being input to a window.
void AfterRun(QObject &owner, const std::function<void()> &call);

// Whether input is being held now: during a run, and until what it held has been handed on.
bool InputHeld();

// When the input being handled now was made, in milliseconds on a steady clock: for held
// input handed on, when the user made it; otherwise now.
qint64 InputMadeAt();

// For keys held at the window system, before Qt has them (hold/keyhold.h). From the call of
// KeysHeldBeforeQt on, keys made while held input is handed on after a run (HoldsKeysBeforeQt)
// are held there, and input methods listen meanwhile; during a run keys reach the screen
// reader first and are held as Qt gives them. HoldKey keeps a key pressed or released at the
// window system's `timestamp`, with its `code`, to be handed on by `handOn`; what follows it
// waits until HeldKeyIsBack says the key handed on has reached the program again.
void KeysHeldBeforeQt();
bool HoldsKeysBeforeQt();
void HoldKey(quint64 timestamp, quint32 code, bool pressed, std::function<void()> handOn);
void HeldKeyIsBack();

} // namespace platform
