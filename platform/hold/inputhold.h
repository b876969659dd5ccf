#pragma once

#include <functional>

class QObject;

namespace platform {

// Runs `run` with the user's input held: clicks, keys and wheel turns that reach the program's
// windows meanwhile are handled after it, in order, as if they had only just been made. A
// request to close a window is not held: it goes through at once and drops what is held, so
// the program can always be closed. A call made while a run is going on, from whatever path,
// is not nested: it runs once the current run ends, in order with the held input, unless
// `owner` has gone by then.
void RunHoldingInput(QObject &owner, const std::function<void()> &run);

// Calls `call` now or, while a run is going on, once it ends, in order with the held input, as
// held input would act: for what acts on the user's behalf without being input to a window.
void AfterRun(QObject &owner, const std::function<void()> &call);

// Whether input is being held now: during a run, and until what it held has been handed on.
bool InputHeld();

} // namespace platform
