#include "bitmapcanvas.h"

#include <QPainter>
#include <QPen>

#include <cmath>
#include <utility>

namespace {

// Not M_PI, which the C++ standard does not have and only some headers define.
constexpr double Pi = 3.14159265358979323846;

// A box with its right and bottom edges exclusive, whichever way round its corners are given.
QRectF Box(int x1, int y1, int x2, int y2)
{
    return QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
}

// The ellipse's parameter angle, in degrees, where the ray from its centre through p meets it.
// Qt's arcs take parameter angles; the two agree only on a circle.
double ParameterAngle(const QRectF &box, QPointF p)
{
    const double dx = (p.x() - box.center().x()) / box.width();
    const double dyUp = (box.center().y() - p.y()) / box.height();
    return std::atan2(dyUp, dx) * 180.0 / Pi;
}

} // namespace

BitmapCanvas::BitmapCanvas(QImage &image, std::function<void()> changed)
    : image(image), changed(std::move(changed))
{
}

QColor BitmapCanvas::ToQColor(TColor color)
{
    const auto channel = [color](int shift) { return static_cast<int>(color >> shift & 0xff); };
    return QColor(channel(0), channel(8), channel(16));
}

void BitmapCanvas::SetPenColor(TColor color)
{
    penColor = color;
}

void BitmapCanvas::SetPenWidth(int width)
{
    penWidth = width;
}

void BitmapCanvas::SetBrushColor(TColor color)
{
    brushColor = color;
    brushClear = false;
}

void BitmapCanvas::SetBrushClear()
{
    brushClear = true;
}

void BitmapCanvas::Paint(bool antialiased, const std::function<void(QPainter &)> &draw)
{
    if (image.isNull())
        return;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    painter.setPen(QPen(ToQColor(penColor), penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(brushClear ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brushColor)));
    draw(painter);
    painter.end();
    changed();
}

// Aliased, so that a 1-pixel pen lands exactly on the outermost pixels of the box.
void BitmapCanvas::Rectangle(int left, int top, int right, int bottom)
{
    const QRect box = Box(left, top, right, bottom).toRect();
    if (box.isEmpty())
        return;
    Paint(false, [&](QPainter &p) { p.drawRect(box.adjusted(0, 0, -1, -1)); });
}

void BitmapCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    const QRectF box = Box(x1, y1, x2, y2);
    if (box.isEmpty())
        return;
    Paint(true, [&](QPainter &p) { p.drawEllipse(box); });
}

void BitmapCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    const QRectF box = Box(x1, y1, x2, y2);
    if (box.isEmpty())
        return;
    const double start = ParameterAngle(box, QPointF(x3, y3));
    double span = std::fmod(ParameterAngle(box, QPointF(x4, y4)) - start + 360.0, 360.0);
    if (span == 0.0)
        span = 360.0; // the same ray twice: the whole ellipse
    const int start16 = int(std::lround(start * 16));
    const int span16 = int(std::lround(span * 16));
    Paint(true, [&](QPainter &p) {
        p.setBrush(Qt::NoBrush);
        p.drawArc(box, start16, span16);
    });
}

QImage BitmapCanvas::NewBitmap(int width, int height)
{
    QImage bitmap(qMax(width, 1), qMax(height, 1), QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    return bitmap;
}
