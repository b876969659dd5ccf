#pragma once

#include "formgeometry.h"

#include <QImage>
#include <QList>

// How sharp a picture is: the share of its pixels that are none of its own few colours, but
// blends along the edges of what is drawn on it. Drawn at the screen's own pixels, the edges
// stay one device pixel wide and the share falls as 1/ratio; stretched from fewer pixels, the
// edges widen and the share grows.
namespace sharpness {

// The reference picture's colours: the memo's cream and the five rings' outlines (letters are
// black).
inline const QList<unsigned> ReferenceColours = {
    form::Memo1BaseColour, 0x0000ff, 0x000000, 0xff0000, 0xffff00, 0x008000}; // 0xRRGGBB
// The drawing's: its white and frame, and the five rings.
inline const QList<unsigned> DrawingColours = {0xffffff, 0x000000, 0x0000ff,
                                               0xff0000, 0xf2c400, 0x008000};

inline double BlendedShare(const QList<unsigned> &pixels, // 0xRRGGBB
                           const QList<unsigned> &colours = ReferenceColours)
{
    qsizetype blended = 0;
    for (unsigned pixel : pixels)
        blended += !colours.contains(pixel & 0xffffff);
    return pixels.isEmpty() ? 0 : double(blended) / double(pixels.size());
}

inline QList<unsigned> Pixels(const QImage &picture)
{
    QList<unsigned> pixels;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            pixels << picture.pixel(x, y);
    return pixels;
}

} // namespace sharpness
