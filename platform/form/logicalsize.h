#pragma once

class QWidget;

namespace platform {

// Keeps a top-level window's size in its own pixels, and so its layout, when it moves to a
// screen of another device pixel ratio and the platform keeps its size in device pixels
// instead (Qt 6.4 on X11 does). A size that the window manager or the user gives it, or that
// the platform already kept, stands.
void KeepLogicalSize(QWidget &window);

} // namespace platform
