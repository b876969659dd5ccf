/*
 * Judges colours by their relative luminance, ignoring alpha, and finds a readable one by trying
 * the wanted colour, the fallback, then ever stronger mixes with white or black.
 */
#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Readable = 4.5; // what WCAG asks of text of ordinary size

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor &colour)
{
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
           0.0722 * Linear(colour.blueF());
}

QColor Mix(const QColor &from, const QColor &to, double share)
{
    const auto channel = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

} // namespace

double platform::ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor platform::ReadableColour(const QColor &wanted, const QColor &background,
                                const QColor &fallback)
{
    if (ContrastRatio(wanted, background) >= Readable)
        return wanted;
    if (ContrastRatio(fallback, background) >= Readable)
        return fallback;
    const QColor white(255, 255, 255), black(0, 0, 0);
    const QColor towards =
        ContrastRatio(white, background) > ContrastRatio(black, background) ? white : black;
    // Steps of 5% stay close to the wanted colour: blue (0, 0, 255) on black has 2.44, and where
    // the fallback fails too, step 8, (102, 102, 255), is the first to pass, at about 4.9.
    for (int step = 1; step < 20; ++step) {
        const QColor mixed = Mix(wanted, towards, step / 20.0);
        if (ContrastRatio(mixed, background) >= Readable)
            return mixed;
    }
    // White's and black's ratios against an opaque background multiply to 21, so the larger is at
    // least 4.58 and passes.
    return towards;
}
