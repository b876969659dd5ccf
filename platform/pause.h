#pragma once

namespace platform {

// Holds the caller for the given time. Input that arrives meanwhile stays queued, in order,
// and is handled afterwards; painting and other window-system work go on.
void Sleep(int milliseconds);

} // namespace platform
