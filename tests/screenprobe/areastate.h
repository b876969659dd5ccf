#pragma once

#include "formgeometry.h"

#include <QPoint>
#include <QSize>

#include <functional>

class QImage;

// Tells which state of a run the drawing area shows, from its pixels alone: the end-to-end
// tests read them from the screen, the picture tools from a saved picture.
namespace screenprobe {

constexpr int Blank = -1;   // no bitmap yet: the window's background
constexpr int Unknown = -2; // not a state of a run (or not on screen, or not painted yet)
constexpr int Finished = 9; // five rings and four arcs

// The drawing area's size at the window's design size, in pixels.
constexpr QSize AreaSize = form::Image2Geometry.size();

// The state shown by an area of AreaSize whose pixel at a point is pixelAt(point), as
// 0xRRGGBB: Blank, 0 for the cleared area alone, 1 to 5 for that many rings, 6 to 9 for five
// rings and one to four crossing arcs, or Unknown.
int AreaState(const std::function<unsigned long(QPoint)> &pixelAt);
// The same for the area whose top-left corner is at `origin` in a picture; Unknown where the
// area does not fit in it.
int AreaState(const QImage &picture, QPoint origin = {});

} // namespace screenprobe
