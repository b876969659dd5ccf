#pragma once

class QWidget;

// What loading a window from its form needs beyond the generated setup code.
namespace platform {

// Maps the faces that forms name to faces this system has, at the same pixel heights.
// Call before the form's widgets are made.
void UseStandInFonts();

// Places the window at the centre of its screen's available area.
void CentreOnScreen(QWidget &window);

} // namespace platform
