#pragma once

#include <QPointF>

#include <cmath>
#include <utility>

// Where the centre lines of two rings of radius r, centred at a and b, cross: the right-hand
// point first. At each such pair of points one ring must show on top at one, the other ring
// at the other.
inline std::pair<QPointF, QPointF> Crossings(QPointF a, QPointF b, double r)
{
    const QPointF d = b - a;
    const double distance = std::hypot(d.x(), d.y());
    const double half = std::sqrt(r * r - distance * distance / 4);
    const QPointF normal(-d.y() / distance * half, d.x() / distance * half);
    const QPointF p = (a + b) / 2 + normal;
    const QPointF q = (a + b) / 2 - normal;
    return p.x() > q.x() ? std::pair(p, q) : std::pair(q, p);
}

// The pixel that holds a point.
inline QPoint PixelAt(QPointF p)
{
    return QPoint(int(std::floor(p.x())), int(std::floor(p.y())));
}
