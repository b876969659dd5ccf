#pragma once

class QWidget;

namespace platform {

// Settings of the environment that Qt would take as they are, and cannot use (a scale of 0, a
// font resolution of 1 dot per inch), are named in one line each on standard error and left
// out, so that the window starts as if they were not set. Call before the application exists.
void LeaveOutUnusableScales();

// Qt ends a program that reaches no window system with an abort, a core dump and five lines
// that suggest reinstalling it. Between these two calls, made around the making of the
// application, such a failure instead says in one line what is missing and ends the program
// with exit code 1; what Qt says meanwhile is said once the application exists. From the
// first until Shown, memory that runs short likewise ends the program with one line that
// says so, and exit code 1.
void GuardStartUp();
void StartedUp();

// A display or a bus that takes the connection and never answers would keep the program
// waiting with no window and no word. From GuardStartUp until this call, once the window is
// shown, what the program has waited 10 s for is named in one line on standard error; it
// goes on waiting, as a slow display or bus may still answer.
void Shown();

// Whether the memory there is holds `window` at its screen's ratio: its window's pixels, and
// the drawing's as large. Where it does not, one line says so: a window without them would
// show nothing.
bool FitsInMemory(const QWidget &window);

} // namespace platform
