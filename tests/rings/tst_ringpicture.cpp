/*
 * Draws the rings on a 249 by 121 area and checks the result by reading single pixels. Before a
 * test function or data row runs, init() makes a new area, draws on it and keeps the result in
 * picture, which the tests then read. The expected ring colours come from RingColors, and the
 * places where rings cross from the layout code, so those checks follow the program's own values,
 * while the other sample points are fixed and hold for this size alone.
 */
#include "crossings.h"
#include "drawsequence.h"
#include "pictureholder.h"

#include <QApplication>
#include <QTest>

#include <cmath>

// The whole drawing on a real bitmap, with the pauses left out.
class TestRingPicture : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void frame_data();
    void frame();
    void ringColours_data();
    void ringColours();
    void strokeIsSevenPixels();
    void crossings_data();
    void crossings();
    void secondRunClearsAndRedraws();
    void penAndBrushAfterRun();

  private:
    std::unique_ptr<PictureHolder> area;
    QImage picture;
};

namespace {

// qRgb sets full alpha, as does reading a pixel of a Format_RGB32 image, so the values can be
// compared whole.
const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);

// The index follows the drawing's ring order, as the data rows use it: 0 blue, 1 black, 2 red, 3
// yellow, 4 green.
QRgb RingRgb(int ring)
{
    return BitmapCanvas::ToQColor(RingColors[ring]).rgb();
}

QImage Draw(PictureHolder &area)
{
    // The callback stands where a run would pause; doing nothing there lets the run go straight
    // through.
    DrawRings(area, [](int) {});
    return area.Bitmap().convertToFormat(QImage::Format_RGB32);
}

QPointF Centre(const RingLayout &layout, int ring)
{
    return QPointF(layout.centres[ring].X, layout.centres[ring].Y);
}

// Whether a pixel lies well inside the 7-pixel band of a ring, clear of its blurred edges.
bool DeepInRing(const RingLayout &layout, int ring, QPoint pixel)
{
    const TPoint c = layout.centres[ring];
    // The half pixel measures from the pixel's middle, not its corner.
    const double distance = std::hypot(pixel.x() + 0.5 - c.X, pixel.y() + 0.5 - c.Y);
    // The band reaches 3.5 pixels either side of the outline; stopping short of 2 leaves at least
    // 1.5 to its edge.
    return std::abs(distance - layout.r) < 2.0;
}

} // namespace

void TestRingPicture::init()
{
    // A new holder each time keeps what secondRunClearsAndRedraws scribbles away from other tests.
    area = std::make_unique<PictureHolder>();
    area->resize(249, 121);
    picture = Draw(*area);
}

void TestRingPicture::frame_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QRgb>("rgb");

    QTest::newRow("top left corner") << QPoint(0, 0) << Black;
    QTest::newRow("bottom right corner") << QPoint(248, 120) << Black;
    QTest::newRow("left edge") << QPoint(0, 60) << Black;
    QTest::newRow("right edge") << QPoint(248, 60) << Black;
    QTest::newRow("top edge") << QPoint(124, 0) << Black;
    QTest::newRow("bottom edge") << QPoint(124, 120) << Black;
    // With the edge rows above, this shows a frame one pixel wide: x 0 is black and x 1 white.
    QTest::newRow("just inside the left edge") << QPoint(1, 60) << White;
    QTest::newRow("just inside the bottom right") << QPoint(247, 119) << White;
    QTest::newRow("inside the blue ring") << QPoint(45, 40) << White;
}

void TestRingPicture::frame()
{
    QFETCH(QPoint, at);
    QFETCH(QRgb, rgb);
    QCOMPARE(picture.size(), QSize(249, 121));
    QCOMPARE(picture.pixel(at), rgb);
}

void TestRingPicture::ringColours_data()
{
    QTest::addColumn<int>("ring");
    QTest::addColumn<QPoint>("at");

    // On each ring's centre line, away from every other ring.
    QTest::newRow("blue, top") << 0 << QPoint(45, 6);
    QTest::newRow("black, top") << 1 << QPoint(124, 6);
    QTest::newRow("red, top") << 2 << QPoint(203, 6);
    QTest::newRow("yellow, bottom") << 3 << QPoint(83, 107);
    QTest::newRow("green, bottom") << 4 << QPoint(166, 107);
    QTest::newRow("blue, left") << 0 << QPoint(11, 40);
    QTest::newRow("red, right") << 2 << QPoint(236, 40);
}

void TestRingPicture::ringColours()
{
    QFETCH(int, ring);
    QFETCH(QPoint, at);
    QCOMPARE(picture.pixel(at), RingRgb(ring));
}

// Across the blue ring's top, on the column through its centre: 7 pixels of ink, centred on
// the outline, with white inside and out.
void TestRingPicture::strokeIsSevenPixels()
{
    int inked = 0;
    // Starts at 1 to leave out the frame's black pixel at y 0, which would count as ink.
    for (int y = 1; y < 15; ++y)
        inked += picture.pixel(44, y) != White;
    // Blurred pixels count as ink too, so a 7-pixel stroke that falls between pixel rows may touch
    // 8.
    QVERIFY2(inked >= 7 && inked <= 8, qPrintable(QString("%1 inked pixels").arg(inked)));
    QCOMPARE(picture.pixel(44, 3), RingRgb(0));
    QCOMPARE(picture.pixel(44, 8), RingRgb(0));
    QCOMPARE(picture.pixel(44, 1), White);
    QCOMPARE(picture.pixel(44, 12), White);
}

void TestRingPicture::crossings_data()
{
    // Upper is one of rings 0 to 2, lower 3 or 4. A pair crosses twice, and the upper ring wins at
    // the right-hand crossing, the lower at the left-hand one, which is what links them.
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("lower");
    QTest::addColumn<bool>("rightHand");
    QTest::addColumn<int>("onTop");

    QTest::newRow("blue over yellow at blue's right") << 0 << 3 << true << 0;
    QTest::newRow("yellow over blue at blue's bottom") << 0 << 3 << false << 3;
    QTest::newRow("black over yellow at black's lower left") << 1 << 3 << true << 1;
    QTest::newRow("yellow over black at black's left") << 1 << 3 << false << 3;
    QTest::newRow("black over green at black's right") << 1 << 4 << true << 1;
    QTest::newRow("green over black at black's bottom") << 1 << 4 << false << 4;
    QTest::newRow("red over green at red's lower left") << 2 << 4 << true << 2;
    QTest::newRow("green over red at red's left") << 2 << 4 << false << 4;
}

void TestRingPicture::crossings()
{
    QFETCH(int, upper);
    QFETCH(int, lower);
    QFETCH(bool, rightHand);
    QFETCH(int, onTop);

    // Every pixel where both bands overlap shows the ring on top, not just the centre point.
    const RingLayout layout = ComputeRingLayout(249, 121);
    // The size given to the layout must match the one init() draws at, or the crossings are sought
    // in the wrong places.
    const auto [right, left] = Crossings(Centre(layout, upper), Centre(layout, lower), layout.r);
    const QPoint at = PixelAt(rightHand ? right : left);
    int checked = 0;
    for (int dy = -4; dy <= 4; ++dy) {
        for (int dx = -4; dx <= 4; ++dx) {
            const QPoint pixel = at + QPoint(dx, dy);
            if (!DeepInRing(layout, upper, pixel) || !DeepInRing(layout, lower, pixel))
                continue;
            ++checked;
            QVERIFY2(picture.pixel(pixel) == RingRgb(onTop),
                     qPrintable(QString("pixel %1,%2").arg(pixel.x()).arg(pixel.y())));
        }
    }
    // Without a least count, a misplaced crossing with no shared pixels among the 81 tried would
    // pass unnoticed.
    QVERIFY(checked >= 9);
}

// A run starts from a cleared area whatever is on it, with the clear brush of the last run
// made solid again by the white fill.
void TestRingPicture::secondRunClearsAndRedraws()
{
    Canvas &canvas = area->GetCanvas();
    canvas.SetPenColor(clGreen);
    canvas.Rectangle(100, 80, 140, 110);
    canvas.Ellipse(20, 20, 60, 60);
    // Makes sure the scribbles show; otherwise the comparison below would hold even if nothing
    // were cleared.
    QVERIFY(area->Bitmap().convertToFormat(QImage::Format_RGB32) != picture);

    QCOMPARE(Draw(*area), picture);
}

void TestRingPicture::penAndBrushAfterRun()
{
    // The cast reaches the getters for pen and brush; init() has already done the run whose
    // leftovers are checked.
    const auto &canvas = static_cast<BitmapCanvas &>(area->GetCanvas());
    QCOMPARE(canvas.PenColor(), clRed);
    QCOMPARE(canvas.PenWidth(), 7);
    QVERIFY(canvas.BrushIsClear());
}

QTEST_MAIN(TestRingPicture)
#include "tst_ringpicture.moc"
