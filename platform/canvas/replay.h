#pragma once

#include "drawsequence.h"

#include <QImage>
#include <QSize>

#include <functional>

// A drawing made on a drawing area through its interface, such as the ring drawing.
using Drawing = std::function<void(DrawingArea &area, const SleepFunction &sleep)>;

namespace platform {

// Draws `drawing` again at once on a new bitmap of `size` device pixels, as far as the end of
// its first `states` described states, and no further: without its pauses, saying nothing,
// painting nothing on screen. A drawing that describes fewer states is drawn whole.
QImage Replay(const Drawing &drawing, QSize size, int states);

} // namespace platform
