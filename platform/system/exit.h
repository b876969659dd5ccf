#pragma once

namespace platform {

// Ends the program with `code` once its event loop has returned, its window gone. Where the
// toolkit may hang while it tears itself down (Qt on Wayland), the process ends there and
// then; the program keeps nothing, so nothing is lost.
int Exit(int code);

} // namespace platform
