// Finds the drawing area's frame and the reference picture in a picture of the screen, taken
// after a run has begun, and tells whether each is whole and crisp: every pixel of the frame's
// four lines dark with white just inside them, and the picture's cream reaching its four edges
// unblended, at the size the scale gives it (within the pixel its fractional size rounds to).
//   frame_lines PICTURE.png SCALE
// Prints what it counted; exits 0 when both are whole, 1 when not, 2 on a bad call.

#include "formgeometry.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QTextStream>

#include <optional>

namespace {

constexpr QSize AreaSize = form::Image2Geometry.size();    // in the window's pixels
constexpr QSize PictureSize = form::Image1Geometry.size(); // the same
const QRgb Cream = QColor::fromRgb(form::Memo1BaseColour).rgb();

bool Dark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

bool White(QRgb pixel)
{
    return qRed(pixel) > 240 && qGreen(pixel) > 240 && qBlue(pixel) > 240;
}

QSize Scaled(QSize size, double scale)
{
    return QSize(qRound(size.width() * scale), qRound(size.height() * scale));
}

// How many pixels from `from` on, `step` apart, pass `test`, before one fails.
int Run(const QImage &picture, QPoint from, QPoint step, bool (*test)(QRgb))
{
    int length = 0;
    for (QPoint p = from; picture.valid(p) && test(picture.pixel(p)); p += step)
        ++length;
    return length;
}

// The frame's outer rectangle: its top line is a dark run about as long as the area is wide,
// and its left line one about as tall, from the same corner. A missing right or bottom line
// shortens these runs by the pixels it lacks.
std::optional<QRect> FindFrame(const QImage &picture, QSize expected)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int wide = Run(picture, QPoint(x, y), QPoint(1, 0), Dark);
            if (qAbs(wide - expected.width()) <= 2) {
                const int tall = Run(picture, QPoint(x, y), QPoint(0, 1), Dark);
                if (qAbs(tall - expected.height()) <= 2)
                    return QRect(x, y, wide, tall);
            }
            x += wide;
        }
    }
    return std::nullopt;
}

struct Line
{
    const char *name;
    QPoint from;   // the first pixel after the corner
    QPoint step;   // along the line
    QPoint inward; // towards the inside
    int length;    // without the corners
};

// Counts one line's dark pixels, and those with white just inside them; prints both.
bool CountLine(QTextStream &out, const QImage &picture, const Line &line)
{
    int dark = 0, crisp = 0;
    for (int i = 0; i < line.length; ++i) {
        const QPoint p = line.from + i * line.step;
        if (!picture.valid(p) || !Dark(picture.pixel(p)))
            continue;
        ++dark;
        crisp += picture.valid(p + line.inward) && White(picture.pixel(p + line.inward));
    }
    out << " " << line.name << " " << dark << " of " << line.length << " (" << crisp
        << " with white inside)";
    return dark == line.length && crisp == line.length;
}

bool CheckArea(QTextStream &out, const QImage &picture, double scale)
{
    const QSize expected = Scaled(AreaSize, scale);
    const std::optional<QRect> found = FindFrame(picture, expected);
    if (!found) {
        out << "drawing area: no frame of about " << expected.width() << "x" << expected.height()
            << " found\n";
        return false;
    }
    const QRect f = *found;
    out << "drawing area at " << f.x() << "," << f.y() << ", " << f.width() << "x" << f.height()
        << " (" << expected.width() << "x" << expected.height() << " expected):";
    const Line lines[] = {
        {"top", f.topLeft() + QPoint(1, 0), {1, 0}, {0, 1}, f.width() - 2},
        {"bottom", f.bottomLeft() + QPoint(1, 0), {1, 0}, {0, -1}, f.width() - 2},
        {"left", f.topLeft() + QPoint(0, 1), {0, 1}, {1, 0}, f.height() - 2},
        {"right", f.topRight() + QPoint(0, 1), {0, 1}, {-1, 0}, f.height() - 2},
    };
    bool whole = true;
    for (const Line &line : lines)
        whole = CountLine(out, picture, line) && whole;
    out << "\n";
    return whole;
}

bool IsCream(QRgb pixel)
{
    return pixel == Cream;
}

// The reference picture's cream box: the widest cream run in the picture's height and width
// range, then how far the cream reaches down from its start.
std::optional<QRect> FindCream(const QImage &picture, QSize expected)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int wide = Run(picture, QPoint(x, y), QPoint(1, 0), IsCream);
            if (qAbs(wide - expected.width()) <= 1) {
                const int tall = Run(picture, QPoint(x, y), QPoint(0, 1), IsCream);
                const int tallRight = Run(picture, QPoint(x + wide - 1, y), QPoint(0, 1), IsCream);
                if (qAbs(tall - expected.height()) <= 1 && tallRight == tall)
                    return QRect(x, y, wide, tall);
            }
            x += wide;
        }
    }
    return std::nullopt;
}

bool CheckPicture(QTextStream &out, const QImage &picture, double scale)
{
    const QSize expected = Scaled(PictureSize, scale);
    const std::optional<QRect> found = FindCream(picture, expected);
    if (!found) {
        out << "reference picture: no cream box of about " << expected.width() << "x"
            << expected.height() << " with unblended edges found\n";
        return false;
    }
    const int bottom = Run(picture, found->bottomLeft(), QPoint(1, 0), IsCream);
    out << "reference picture at " << found->x() << "," << found->y() << ", " << found->width()
        << "x" << found->height() << " (" << expected.width() << "x" << expected.height()
        << " expected), its bottom row cream for " << bottom << "\n";
    return bottom == found->width();
}

} // namespace

int main(int argc, char *argv[])
{
    QTextStream err(stderr);
    bool scaleRead = false;
    const double scale = argc == 3 ? QByteArray(argv[2]).toDouble(&scaleRead) : 0;
    if (!scaleRead || scale <= 0) {
        err << "usage: frame_lines PICTURE.png SCALE\n";
        return 2;
    }
    const QImage picture =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    if (picture.isNull()) {
        err << "frame_lines: cannot read " << argv[1] << "\n";
        return 2;
    }
    QTextStream out(stdout);
    const bool area = CheckArea(out, picture, scale);
    const bool reference = CheckPicture(out, picture, scale);
    return area && reference ? 0 : 1;
}
