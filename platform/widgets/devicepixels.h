#pragma once

#include <QRect>
#include <QTransform>

namespace platform {

// The device pixels a widget's rectangle covers on a device with this transform from the
// widget's own pixels: those whose centres lie inside it, which are those Qt paints it on.
// Where the widget starts between two device pixels, as a window's content can at a fractional
// scale, a picture drawn from the first of them keeps one picture pixel to one device pixel.
inline QRect CoveredPixels(const QTransform &device, const QRect &rect)
{
    const QRectF exact = device.mapRect(QRectF(rect));
    return QRect(QPoint(qRound(exact.left()), qRound(exact.top())),
                 QPoint(qRound(exact.right()) - 1, qRound(exact.bottom()) - 1));
}

} // namespace platform
