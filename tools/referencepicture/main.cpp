// Draws the window's reference picture: the five interlaced rings with their nine areas
// lettered A to I, on the memo's cream. Run it with the output path to remake
// resources/reference.png.

#include "crossings.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cstdio>

namespace {

const QColor Cream(255, 255, 221);
constexpr double CentreLineRadius = 34.5; // the outline runs from 32.5 to 36.5
constexpr double OutlineWidth = 4.0;

struct Ring
{
    QColor color;
    QPointF centre;
};

const Ring Blue{QColor(0, 0, 255), {38.5, 40}};
const Ring Black{QColor(0, 0, 0), {119, 40}};
const Ring Red{QColor(255, 0, 0), {196.5, 40}};
const Ring Yellow{QColor(255, 255, 0), {78, 79.5}};
const Ring Green{QColor(0, 128, 0), {157, 79.5}};

struct Letter
{
    char text;
    QPointF centre;
};

// D sits 2 pixels right of the middle of its area so that its bowl clears the black ring.
const Letter Letters[] = {
    {'A', {37, 40}},  {'B', {58, 60}},  {'C', {79, 85}},  {'D', {97, 58}},  {'E', {114, 42}},
    {'F', {136, 62}}, {'G', {153, 83}}, {'H', {175, 59}}, {'I', {191, 42}},
};

QPen RingPen(const QColor &color)
{
    return QPen(color, OutlineWidth, Qt::SolidLine, Qt::FlatCap);
}

// Puts the upper ring back on top of the lower one at their right-hand crossing, with a short
// arc of the upper ring centred there; at the other crossing the lower ring stays on top. The
// arc is kept short because black's two lower crossings are only 18 degrees apart.
void Overdraw(QPainter &painter, const Ring &upper, const Ring &lower)
{
    const QPointF v = Crossings(upper.centre, lower.centre, CentreLineRadius).first - upper.centre;
    const double degrees = qRadiansToDegrees(std::atan2(-v.y(), v.x()));
    const QRectF box(upper.centre - QPointF(CentreLineRadius, CentreLineRadius),
                     QSizeF(2 * CentreLineRadius, 2 * CentreLineRadius));
    painter.setPen(RingPen(upper.color));
    painter.drawArc(box, qRound((degrees - 8) * 16), 16 * 16);
}

void DrawRing(QPainter &painter, const Ring &ring)
{
    painter.setPen(RingPen(ring.color));
    painter.drawEllipse(ring.centre, CentreLineRadius, CentreLineRadius);
}

void DrawLetter(QPainter &painter, const Letter &letter)
{
    QFont font("Liberation Sans");
    font.setPixelSize(11); // capitals about 8 pixels high
    QPainterPath path;
    path.addText(0, 0, font, QString(QChar(letter.text)));
    // Whole-pixel offsets keep the thin stems from smearing over two pixel columns.
    path.translate((letter.centre - path.boundingRect().center()).toPoint());
    painter.fillPath(path, Qt::black);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }

    QImage picture(237, 121, QImage::Format_RGB888);
    picture.fill(Cream);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (const Ring *ring : {&Blue, &Black, &Red, &Yellow, &Green})
        DrawRing(painter, *ring);
    Overdraw(painter, Blue, Yellow);  // near blue's rightmost point
    Overdraw(painter, Black, Yellow); // lower left of black
    Overdraw(painter, Black, Green);  // black's right
    Overdraw(painter, Red, Green);    // red's bottom
    for (const Letter &letter : Letters)
        DrawLetter(painter, letter);
    painter.end();

    return picture.save(argv[1]) ? 0 : 1;
}
