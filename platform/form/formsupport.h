#pragma once

#include <functional>

class QWidget;

// What loading a window from its form needs beyond the generated setup code.
namespace platform {

// Runs `setup`, the form's generated setup of `window`, giving every font it sets that names a
// face this system stands in for the stand-in's name instead, so that no control ever asks for
// a face that is not there. The window's font becomes the application's too.
void LoadForm(QWidget &window, const std::function<void()> &setup);

// Places the window at the centre of its screen's available area; once a window manager has
// framed it, the whole frame where the window's own area alone would not keep it all there,
// and where the frame does not fit, with its title bar on the area.
void CentreOnScreen(QWidget &window);

} // namespace platform
