#pragma once

#include <QColor>

namespace platform {

// The contrast ratio of two colours by the WCAG formula: from 1 (the same luminance) to 21
// (black on white). Text reads at 4.5 and larger or underlined text at 3.
double ContrastRatio(const QColor &a, const QColor &b);

// `wanted` where it reaches a contrast of 4.5 against `background`; otherwise `fallback` where
// that does; otherwise `wanted` moved towards white or black, whichever stands out more, just
// far enough.
QColor ReadableColour(const QColor &wanted, const QColor &background, const QColor &fallback);

} // namespace platform
