#pragma once

#include <QFont>

namespace platform {

// Has the program's text drawn from its faces' outlines, smoothed, at every size, where the
// system's own glyph rendering would leave some sizes unsmoothed and drop pixels of thin
// strokes. Call before the application exists.
void SmoothTextAtEverySize();

// The font, with the faces that may give its letters, its fallbacks' too, limited to those
// whose glyphs can be drawn so.
QFont WithOutlineFaces(const QFont &font);

} // namespace platform
