#include "textoutlines.h"

#include <QByteArray>

// Qt's Windows font engine has GDI render each glyph, and GDI follows the face's own table of
// sizes to smooth at: Tahoma, Wine's dialog face, asks for none from 9 to 16 pixels, the memo's
// at 96 to 144 DPI, and Wine's rasteriser then drops pixels of thin strokes ("2026" read as
// "2025" at 120 DPI). Glyphs larger than this many pixels Qt fills from their outlines
// instead, smoothed, as it does text too large to cache: at one pixel, all of them. A value
// the user set is kept.
void platform::SmoothTextAtEverySize()
{
    if (!qEnvironmentVariableIsSet("QT_MAX_CACHED_GLYPH_SIZE"))
        qputenv("QT_MAX_CACHED_GLYPH_SIZE", QByteArray("1"));
}

// Every glyph is filled from its outline, so a face without outlines has nothing to give: and
// where a letter is missing from the form's face, Qt's fallback, which tries the system's faces
// in turn, would load such a face too. Wine lists the host's faces as its own, Noto Color Emoji's
// bitmaps among them, for which GDI gives no outline metrics, and Qt's Windows font engine reads
// them unchecked and ends the program (in a Japanese session, as the memo lays out its text).
QFont platform::WithOutlineFaces(const QFont &font)
{
    QFont outlined = font;
    outlined.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::ForceOutline));
    return outlined;
}
