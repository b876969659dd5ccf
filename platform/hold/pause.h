#pragma once

namespace platform {

// Holds the caller for the given time while the program goes on serving its windows: painting,
// the desktop's requests and timers, and input too, unless the caller holds it (inputhold.h).
// Returns at once once the program is quitting, as after its last window was closed.
void Sleep(int milliseconds);

} // namespace platform
