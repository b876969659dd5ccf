#pragma once

#include "canvas.h"

#include <functional>

// Blocks for the given number of milliseconds.
using SleepFunction = std::function<void(int milliseconds)>;

// Draws the five interlaced rings on the area one operation at a time: clears it to white
// with a black frame, draws the rings, then the four arcs that put each upper ring back over
// a lower ring at one crossing. Shows the picture and sleeps a second after each ring and
// after every arc but the last, and describes each of those states as it shows them.
void DrawRings(DrawingArea &area, const SleepFunction &sleep);
