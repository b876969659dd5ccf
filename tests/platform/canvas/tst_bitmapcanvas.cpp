/*
 * Checks a canvas that draws rectangles, ellipses and arcs into a QImage, by reading single pixels
 * back or by comparing whole images. Qt Test calls init before each data row, so a row starts with
 * a grey image, a change count of zero and a new canvas tied to both. The tests then set pen and
 * brush, draw, and expect grey to survive wherever nothing may be painted. Angles run
 * counterclockwise from the right, as in mathematics, although y grows downwards in the image.
 */
#include "bitmapcanvas.h"

#include <QTest>

class TestBitmapCanvas : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void frameOnOutermostPixels_data();
    void frameOnOutermostPixels();
    void brushColourMakesClearBrushSolid();
    void clearBrushLeavesInteriorAlone();
    void ellipsePenIsCentredOnOutline();
    void arcRunsCounterclockwise_data();
    void arcRunsCounterclockwise();
    void arcEndsAreRound();
    void invertedBoxDrawsLikeUpright_data();
    void invertedBoxDrawsLikeUpright();
    void emptyBoxDrawsNothing_data();
    void emptyBoxDrawsNothing();
    void everyFigureReportsChange();

  private:
    // Declared before the canvas that draws into it, so that it is destroyed after it.
    QImage image;
    int changes = 0;
    std::unique_ptr<BitmapCanvas> canvas;
};

namespace {

// The background init fills in: no test draws with it, so a pixel still grey was not painted.
const QRgb Grey = qRgb(128, 128, 128);
const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);

using Figure = std::function<void(Canvas &)>;

} // namespace

// Lets a drawing call be a column of test data; the macro specialises a Qt template and so has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Figure)

void TestBitmapCanvas::init()
{
    image = QImage(120, 120, QImage::Format_RGB32);
    image.fill(Grey);
    changes = 0;
    canvas = std::make_unique<BitmapCanvas>(image, [this] { ++changes; });
}

void TestBitmapCanvas::frameOnOutermostPixels_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("design size 249x121") << QSize(249, 121);
    QTest::newRow("2x 498x242") << QSize(498, 242);
    QTest::newRow("tiny 3x3") << QSize(3, 3);
}

// Rectangle(0, 0, W, H) with a 1-pixel pen: black on the outermost pixels, white inside.
void TestBitmapCanvas::frameOnOutermostPixels()
{
    QFETCH(QSize, size);
    // Replaces the image after init has made the canvas: the new pixels are drawn on only because
    // the canvas works on this same QImage object, not on a copy.
    image = QImage(size, QImage::Format_RGB32);
    image.fill(Grey);
    canvas->SetPenColor(clBlack);
    canvas->SetPenWidth(1);
    canvas->SetBrushColor(clWhite);
    // The right and bottom edges are exclusive: at 249x121 the last inked column is 248 and the
    // last row 120.
    canvas->Rectangle(0, 0, size.width(), size.height());

    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const bool edge = x == 0 || y == 0 || x == size.width() - 1 || y == size.height() - 1;
            if (image.pixel(x, y) != (edge ? Black : White))
                QFAIL(qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
        }
    }
}

void TestBitmapCanvas::brushColourMakesClearBrushSolid()
{
    canvas->SetBrushClear();
    canvas->SetBrushColor(clBlue);
    QVERIFY(!canvas->BrushIsClear());
    canvas->Rectangle(10, 10, 50, 50);
    QCOMPARE(image.pixel(30, 30), Blue);
}

void TestBitmapCanvas::clearBrushLeavesInteriorAlone()
{
    // The reverse order of the test above: whichever brush call comes last decides.
    canvas->SetBrushColor(clBlue);
    canvas->SetBrushClear();
    canvas->Rectangle(10, 10, 50, 50);
    canvas->Ellipse(10, 10, 50, 50);
    QCOMPARE(image.pixel(30, 30), Grey);
    QCOMPARE(image.pixel(10, 30), Black);
}

// A 7-pixel pen on a box from 10 to 60 inks 6.5 to 13.5 and 56.5 to 63.5 across the middle.
void TestBitmapCanvas::ellipsePenIsCentredOnOutline()
{
    canvas->SetBrushClear();
    canvas->SetPenWidth(7);
    canvas->Ellipse(10, 10, 60, 60);
    const int y = 34;
    // Only pixels wholly inside the ink or wholly outside it are read. Pixel 7 spans 7 to 8 and is
    // covered, 5 ends at 6 and is bare; 6, 13, 56 and 63 are cut by the pen's edge and left out.
    for (int x : {7, 10, 12, 57, 59, 62})
        QVERIFY2(image.pixel(x, y) == Black, qPrintable(QString("x=%1").arg(x)));
    for (int x : {5, 15, 35, 55, 64})
        QVERIFY2(image.pixel(x, y) == Grey, qPrintable(QString("x=%1").arg(x)));
}

void TestBitmapCanvas::arcRunsCounterclockwise_data()
{
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<double>("inkedDegrees");
    // Lies outside the sweep, to catch an arc drawn the wrong way or begun too early: in the flat
    // row 20 degrees falls between 14 and 26.6, so an arc begun at the parameter angle would ink
    // it.
    QTest::addColumn<double>("bareDegrees");

    const QRect circle(10, 10, 100, 100); // centre 60, 60
    QTest::newRow("0 to 90: top right")
        << circle << QPoint(110, 60) << QPoint(60, 10) << 45.0 << 315.0;
    QTest::newRow("90 to 0: the long way round")
        << circle << QPoint(60, 10) << QPoint(110, 60) << 225.0 << 45.0;
    QTest::newRow("315 to 360: crossing arc at the right")
        << circle << QPoint(110, 110) << QPoint(110, 60) << 340.0 << 300.0;
    QTest::newRow("225 to 270: crossing arc at the lower left")
        << circle << QPoint(10, 110) << QPoint(60, 110) << 250.0 << 290.0;
    QTest::newRow("points far outside only give directions")
        << circle << QPoint(1000, 60) << QPoint(60, -1000) << 45.0 << 135.0;
    // On a flat ellipse the ray through the box's top right corner leaves at 26.6 degrees,
    // which Qt's parameter angles would put at 14.
    QTest::newRow("flat ellipse: rays, not parameter angles")
        << QRect(10, 30, 100, 50) << QPoint(110, 30) << QPoint(60, 30) << 35.0 << 20.0;
}

namespace {

// The pixel where the ray from the box's centre at the given angle meets the ellipse.
QPoint OnEllipse(const QRect &box, double degrees)
{
    const double a = box.width() / 2.0;
    const double b = box.height() / 2.0;
    const double t = qDegreesToRadians(degrees);
    // Distance from the centre to the outline along the ray, from the ellipse's equation. On the
    // circle it is 50: at 45 degrees the point is 95.4, 24.6, so pixel 95, 24.
    const double scale = 1 / std::hypot(std::cos(t) / a, std::sin(t) / b);
    const double cx = box.x() + a;
    const double cy = box.y() + b;
    return QPoint(int(std::floor(cx + scale * std::cos(t))),
                  int(std::floor(cy - scale * std::sin(t))));
}

} // namespace

void TestBitmapCanvas::arcRunsCounterclockwise()
{
    QFETCH(QRect, box);
    QFETCH(QPoint, start);
    QFETCH(QPoint, end);
    QFETCH(double, inkedDegrees);
    QFETCH(double, bareDegrees);

    canvas->SetBrushColor(clBlue); // an arc fills nothing, whatever the brush
    canvas->SetPenWidth(3);
    // Left plus width, since QRect's right() is one less: 109 for the circle, where the canvas
    // takes 110.
    canvas->Arc(box.left(), box.top(), box.left() + box.width(), box.top() + box.height(),
                start.x(), start.y(), end.x(), end.y());
    QCOMPARE(image.pixel(OnEllipse(box, inkedDegrees)), Black);
    QCOMPARE(image.pixel(OnEllipse(box, bareDegrees)), Grey);
    // In the row that sweeps 270 degrees, filling the arc up to its chord would turn the centre
    // blue.
    QCOMPARE(image.pixel(box.center()), Grey);
}

// The arc from 0 to 90 on a circle centred at 60, 60 starts at 110, 60 going up; a round end
// of a 7-pixel pen reaches 3.5 pixels below that, a square or flat one would not.
void TestBitmapCanvas::arcEndsAreRound()
{
    canvas->SetPenWidth(7);
    canvas->Arc(10, 10, 110, 110, 110, 60, 60, 10);
    // This pixel's farthest corner is 1 left of the arc's start and 3 below it, 3.2 pixels away
    // and so within the 3.5 of the round end.
    QCOMPARE(image.pixel(109, 62), Black);
    // The nearest corner is 2 right and 3 down, 3.6 away: just out of reach.
    QCOMPARE(image.pixel(112, 63), Grey); // a square end would cover this corner
}

void TestBitmapCanvas::invertedBoxDrawsLikeUpright_data()
{
    QTest::addColumn<Figure>("upright");
    QTest::addColumn<Figure>("inverted");

    QTest::newRow("rectangle") << Figure([](Canvas &c) { c.Rectangle(10, 20, 60, 90); })
                               << Figure([](Canvas &c) { c.Rectangle(60, 90, 10, 20); });
    QTest::newRow("ellipse") << Figure([](Canvas &c) { c.Ellipse(10, 20, 60, 90); })
                             << Figure([](Canvas &c) { c.Ellipse(60, 90, 10, 20); });
    // Only the box's corners are swapped; start and end stay, so the inverted box must not reverse
    // the arc's direction.
    QTest::newRow("arc") << Figure([](Canvas &c) { c.Arc(10, 20, 60, 90, 60, 90, 60, 55); })
                         << Figure([](Canvas &c) { c.Arc(60, 90, 10, 20, 60, 90, 60, 55); });
}

// A negative radius gives inverted boxes; they draw the same figure, and nothing breaks.
void TestBitmapCanvas::invertedBoxDrawsLikeUpright()
{
    QFETCH(Figure, upright);
    QFETCH(Figure, inverted);

    canvas->SetPenWidth(7);
    upright(*canvas);
    // Kept apart before the refill, as both figures are drawn on the one image.
    const QImage expected = image.copy();
    image.fill(Grey);
    inverted(*canvas);
    QCOMPARE(image, expected);
}

void TestBitmapCanvas::emptyBoxDrawsNothing_data()
{
    QTest::addColumn<Figure>("figure");

    QTest::newRow("rectangle, zero width") << Figure([](Canvas &c) { c.Rectangle(5, 5, 5, 50); });
    QTest::newRow("ellipse, a point") << Figure([](Canvas &c) { c.Ellipse(40, 40, 40, 40); });
    QTest::newRow("arc, zero height")
        << Figure([](Canvas &c) { c.Arc(10, 40, 60, 40, 60, 40, 10, 40); });
    QTest::newRow("arc, a point") << Figure([](Canvas &c) { c.Arc(40, 40, 40, 40, 0, 0, 0, 0); });
}

void TestBitmapCanvas::emptyBoxDrawsNothing()
{
    QFETCH(Figure, figure);
    // With a pen this wide, an ellipse shrunk to a point would leave a blot if it were stroked at
    // all.
    canvas->SetPenWidth(7);
    figure(*canvas);
    // A new QImage has undefined contents until it is filled.
    QImage untouched(image.size(), image.format());
    untouched.fill(Grey);
    QCOMPARE(image, untouched);
}

void TestBitmapCanvas::everyFigureReportsChange()
{
    canvas->Rectangle(0, 0, 10, 10);
    canvas->Ellipse(0, 0, 10, 10);
    canvas->Arc(0, 0, 10, 10, 10, 5, 5, 0);
    // One report for each figure; the pen and brush calls below add none, as they change no pixel.
    QCOMPARE(changes, 3);
    canvas->SetPenColor(clRed);
    canvas->SetPenWidth(3);
    canvas->SetBrushClear();
    QCOMPARE(changes, 3);
}

QTEST_MAIN(TestBitmapCanvas)
#include "tst_bitmapcanvas.moc"
