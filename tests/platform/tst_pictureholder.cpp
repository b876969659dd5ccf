/*
 * Checks how a PictureHolder keeps its drawing in a bitmap and shows it. The first GetCanvas()
 * makes the bitmap, so each test that draws calls it first, and the tests then look at the bitmap,
 * at a grab of the widget or at the number of paint events. init() gives each test a new window
 * and area.
 */
#include "paintcounter.h"
#include "pictureholder.h"

#include <QTest>

class TestPictureHolder : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void blankUntilFirstDrawing();
    void firstCanvasMakesBitmapOfAreaSize();
    void canvasAndBitmapAreKept();
    void newSizeStartsWhite();
    void repaintsFromBitmap();
    void drawingMarksAreaForRepaint();
    void updatePaintsAtOnce();

  private:
    // Owns the area as its parent, so the pointer below dies with the window when init() makes the
    // next one.
    std::unique_ptr<QWidget> window;
    PictureHolder *area = nullptr;
};

namespace {

// True for an image without pixels too, so a caller that needs a picture there must check its size
// first.
bool AllPixels(const QImage &image, QRgb rgb)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != rgb)
                return false;
    return true;
}

// One fixed format, because images of different formats compare unequal.
QImage Grab(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

void TestPictureHolder::init()
{
    window = std::make_unique<QWidget>();
    window->resize(400, 300);
    area = new PictureHolder(window.get());
    area->setGeometry(20, 30, 249, 121);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

// Only the window's background shows: no frame, no white.
void TestPictureHolder::blankUntilFirstDrawing()
{
    QVERIFY(area->Bitmap().isNull());
    const QRgb background = window->palette().color(QPalette::Window).rgb();
    QVERIFY(AllPixels(Grab(area), background));
}

void TestPictureHolder::firstCanvasMakesBitmapOfAreaSize()
{
    // Called for its effect alone: the bitmap takes the area's size at this moment, 249 by 121.
    area->GetCanvas();
    QCOMPARE(area->Bitmap().size(), QSize(249, 121));
    QCOMPARE(area->Width(), 249);
    QCOMPARE(area->Height(), 121);
}

void TestPictureHolder::canvasAndBitmapAreKept()
{
    Canvas &first = area->GetCanvas();
    first.SetPenColor(clBlue);
    // The widget grows to 300 by 200, but the bitmap must stay at 249 by 121 and the canvas must
    // keep its blue pen.
    area->resize(300, 200);
    QCOMPARE(&area->GetCanvas(), &first);
    QCOMPARE(area->Bitmap().size(), QSize(249, 121));
    QCOMPARE(static_cast<BitmapCanvas &>(area->GetCanvas()).PenColor(), clBlue);
}

void TestPictureHolder::newSizeStartsWhite()
{
    Canvas &canvas = area->GetCanvas();
    // Black is drawn first, so that white found afterwards can't be left from the old bitmap.
    canvas.SetBrushColor(clBlack);
    canvas.Rectangle(0, 0, 249, 121);
    area->SetBitmapSize(100, 50);
    QCOMPARE(area->Bitmap().size(), QSize(100, 50));
    QVERIFY(AllPixels(area->Bitmap(), qRgb(255, 255, 255)));
}

void TestPictureHolder::repaintsFromBitmap()
{
    Canvas &canvas = area->GetCanvas();
    canvas.SetPenWidth(7);
    canvas.SetPenColor(clRed);
    canvas.Ellipse(10, 10, 100, 100);
    QCOMPARE(Grab(area), area->Bitmap().convertToFormat(QImage::Format_RGB32));
}

void TestPictureHolder::drawingMarksAreaForRepaint()
{
    Canvas &canvas = area->GetCanvas();
    // Paints already due are done before the counting starts, so what is counted comes from the
    // ellipse.
    QCoreApplication::processEvents();
    PaintCounter counter;
    area->installEventFilter(&counter);
    canvas.Ellipse(10, 10, 100, 100);
    QTRY_VERIFY(counter.paints > 0);
}

void TestPictureHolder::updatePaintsAtOnce()
{
    Canvas &canvas = area->GetCanvas();
    QCoreApplication::processEvents();
    PaintCounter counter;
    area->installEventFilter(&counter);
    canvas.Ellipse(10, 10, 100, 100);
    area->Update();
    // No event loop runs after the ellipse is drawn, so the one paint must have come from within
    // Update() itself.
    QCOMPARE(counter.paints, 1);
}

QTEST_MAIN(TestPictureHolder)
#include "tst_pictureholder.moc"
