#include "textoutlines.h"

// FreeType, which renders the glyphs here, smooths them at every size as the system's settings
// say.
void platform::SmoothTextAtEverySize() {}

// FreeType draws bitmap faces as well as outline ones.
QFont platform::WithOutlineFaces(const QFont &font)
{
    return font;
}
