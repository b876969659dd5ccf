#include "drophold.h"

// No window system here lets the program hold a drop before the toolkit reads it.
void platform::HoldDropsDuringRuns() {}
