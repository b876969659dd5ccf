#pragma once

namespace platform {

// Holds a drop made during a run like any other input (inputhold.h): it lands after the run,
// in order with the rest, and its data is read from the drag source only then, so a slow
// source cannot stretch the run. Call once the application exists. Where the window system
// gives the program no way to hold a drop, it is handled as it comes.
void HoldDropsDuringRuns();

} // namespace platform
