#include "areastate.h"

#include "crossings.h"
#include "ringlayout.h"

#include <QImage>
#include <QPointF>
#include <QRect>

#include <cmath>

namespace screenprobe {

namespace {

bool Shows(unsigned long pixel, TColor color)
{
    const auto channel = [](unsigned long value, int shift) { return int(value >> shift & 0xff); };
    return std::abs(channel(pixel, 16) - channel(color, 0)) < 40 &&
           std::abs(channel(pixel, 8) - channel(color, 8)) < 40 &&
           std::abs(channel(pixel, 0) - channel(color, 16)) < 40;
}

} // namespace

int AreaState(const std::function<unsigned long(QPoint)> &at)
{
    // Along the middle row: the frame's left and right pixels, and the white inside them. Black
    // is the empty screen's, where the window has not painted: no state.
    const int middle = AreaSize.height() / 2;
    const QPoint inside(1, middle);
    if (at(inside) != 0xffffff)
        return at(inside) == at({AreaSize.width() / 2, middle}) && at(inside) != 0 ? Blank
                                                                                   : Unknown;
    if (at({0, middle}) != 0 || at({AreaSize.width() - 1, middle}) != 0)
        return Unknown;

    const RingLayout layout = ComputeRingLayout(AreaSize.width(), AreaSize.height());
    int rings = 0;
    for (int i = 0; i < RingCount; ++i) {
        const TPoint c = layout.centres[i];
        const QPoint clear = i < 3 ? QPoint(c.X, c.Y - layout.r) : QPoint(c.X, c.Y + layout.r - 1);
        if (!Shows(at(clear), RingColors[i]))
            break;
        rings = i + 1;
    }
    if (rings < RingCount)
        return rings;

    // The arcs put the upper ring back on top at these right-hand crossings, in this order.
    const std::pair<int, int> arcs[] = {{0, 3}, {1, 3}, {1, 4}, {2, 4}};
    int drawn = 0;
    for (const auto &[upper, lower] : arcs) {
        const TPoint a = layout.centres[upper], b = layout.centres[lower];
        const QPoint p = PixelAt(Crossings(QPointF(a.X, a.Y), QPointF(b.X, b.Y), layout.r).first);
        if (!Shows(at(p), RingColors[upper]))
            break;
        ++drawn;
    }
    return RingCount + drawn;
}

int AreaState(const QImage &picture, QPoint origin)
{
    if (!picture.rect().contains(QRect(origin, AreaSize)))
        return Unknown;
    return AreaState(
        [&](QPoint p) -> unsigned long { return picture.pixel(origin + p) & 0xffffff; });
}

} // namespace screenprobe
