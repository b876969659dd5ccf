#include "drawsequence.h"
#include "formgeometry.h"
#include "heard.h"
#include "paintcounter.h"
#include "pictureholder.h"
#include "sharpness.h"

#include <QPainter>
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
    void changeTakesPixelAround_data();
    void changeTakesPixelAround();
    void drawingFollowsRatio_data();
    void drawingFollowsRatio();
    void redrawnWithoutAWord();
    void wholeAtFractionalOrigin_data();
    void wholeAtFractionalOrigin();
    void ratioChangesDuringRun_data();
    void ratioChangesDuringRun();
    void paintedWithNoDevice();
    void progressInLocaleDigits_data();
    void progressInLocaleDigits();

  private:
    std::unique_ptr<QWidget> window;
    PictureHolder *area = nullptr;
};

namespace {

bool AllPixels(const QImage &image, QRgb rgb)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != rgb)
                return false;
    return true;
}

QImage Grab(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The size the form gives the drawing area.
constexpr QSize AreaSize = form::Image2Geometry.size();

QSize DeviceSize(qreal ratio)
{
    return QSize(qRound(AreaSize.width() * ratio), qRound(AreaSize.height() * ratio));
}

// The widget painted on a device of this ratio, as on a screen of that scale, in device
// pixels; what it leaves unpainted is magenta.
QImage PaintedAt(QWidget *widget, qreal ratio)
{
    QImage shown(DeviceSize(ratio), QImage::Format_RGB32);
    shown.fill(Qt::magenta);
    shown.setDevicePixelRatio(ratio);
    widget->render(&shown);
    shown.setDevicePixelRatio(1);
    return shown;
}

// What a run draws on a bitmap of this many device pixels: the area at each pause, then at
// the end.
QList<QImage> RunOn(QSize device)
{
    PictureHolder reference;
    reference.resize(device);
    QList<QImage> shown;
    reference.Draw(DrawRings, [&](int) { shown << reference.Bitmap().copy(); });
    shown << reference.Bitmap();
    return shown;
}

// Empty when the picture is framed by its outermost pixels, black on white.
QString FrameFault(const QImage &picture)
{
    const int right = picture.width() - 1, bottom = picture.height() - 1;
    for (int x = 0; x <= right; ++x)
        for (int y : {0, bottom})
            if (picture.pixel(x, y) != qRgb(0, 0, 0))
                return QString("frame missing at %1,%2").arg(x).arg(y);
    for (int y = 0; y <= bottom; ++y)
        for (int x : {0, right})
            if (picture.pixel(x, y) != qRgb(0, 0, 0))
                return QString("frame missing at %1,%2").arg(x).arg(y);
    for (QPoint inside : {QPoint(1, bottom / 2), QPoint(right - 1, bottom / 2),
                          QPoint(right / 2, 1), QPoint(right / 2, bottom - 1)})
        if (picture.pixel(inside) != qRgb(255, 255, 255))
            return QString("no white inside the frame at %1,%2").arg(inside.x()).arg(inside.y());
    return {};
}

double Blended(const QImage &picture)
{
    return sharpness::BlendedShare(sharpness::Pixels(picture), sharpness::DrawingColours);
}

} // namespace

void TestPictureHolder::init()
{
    window = std::make_unique<QWidget>();
    window->resize(400, 300);
    area = new PictureHolder(window.get());
    area->setGeometry(QRect(QPoint(20, 30), AreaSize));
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
    area->GetCanvas();
    QCOMPARE(area->Bitmap().size(), AreaSize);
    QCOMPARE(area->DeviceWidth(), AreaSize.width());
    QCOMPARE(area->DeviceHeight(), AreaSize.height());
}

void TestPictureHolder::canvasAndBitmapAreKept()
{
    Canvas &first = area->GetCanvas();
    first.SetPenColor(clBlue);
    area->resize(300, 200);
    QCOMPARE(&area->GetCanvas(), &first);
    QCOMPARE(area->Bitmap().size(), AreaSize);
    QCOMPARE(static_cast<BitmapCanvas &>(area->GetCanvas()).PenColor(), clBlue);
}

void TestPictureHolder::newSizeStartsWhite()
{
    Canvas &canvas = area->GetCanvas();
    canvas.SetBrushColor(clBlack);
    canvas.Rectangle(0, 0, AreaSize.width(), AreaSize.height());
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
    QCOMPARE(counter.paints, 1);
}

// What the window is asked to paint when the area changes.
class PaintedRegion : public QObject
{
  public:
    QRegion region;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

void TestPictureHolder::changeTakesPixelAround_data()
{
    QTest::addColumn<bool>("now");
    QTest::newRow("a figure drawn, painted soon") << false;
    QTest::newRow("Update, painted at once") << true;
}

// Inside a window border that Qt draws itself, at scale 1.5, the area's last column of device
// pixels lies outside its rectangle in the window's buffer; the window's buffers take it along
// only when the window repaints a pixel around the area too.
void TestPictureHolder::changeTakesPixelAround()
{
    QFETCH(bool, now);
    Canvas &canvas = area->GetCanvas();
    QCoreApplication::processEvents();
    PaintedRegion painted;
    window->installEventFilter(&painted);
    canvas.Ellipse(10, 10, 100, 100);
    if (now)
        area->Update();
    else
        QTRY_VERIFY(!painted.region.isEmpty());
    const QRect around = area->geometry().adjusted(-1, -1, 1, 1);
    QCOMPARE(painted.region.intersected(around), QRegion(around));
}

void TestPictureHolder::drawingFollowsRatio_data()
{
    QTest::addColumn<QList<qreal>>("ratios");
    QTest::newRow("1, then 2, then 1.5") << QList<qreal>{1, 2, 1.5};
    QTest::newRow("2, then back to 1") << QList<qreal>{2, 1};
    QTest::newRow("1.25, then 3") << QList<qreal>{1.25, 3};
}

// Painted at another ratio after a run, as when the window moves to a screen of another
// scale, the area shows the whole framed drawing at its size, drawn for that ratio: sharp, with
// the pens in device pixels, as a run there would draw it.
void TestPictureHolder::drawingFollowsRatio()
{
    QFETCH(QList<qreal>, ratios);
    area->Draw(DrawRings, [](int) {});
    const double blendedAtOne = Blended(area->Bitmap());
    for (qreal ratio : ratios) {
        const QImage shown = PaintedAt(area, ratio);
        const QString fault = FrameFault(shown);
        QVERIFY2(fault.isEmpty(), qPrintable(QString("at %1: %2").arg(ratio).arg(fault)));
        const double blended = Blended(shown);
        QVERIFY2(blended * ratio > 0.75 * blendedAtOne && blended * ratio < 1.25 * blendedAtOne,
                 qPrintable(QString("at %1: %2 % blended, %3 % at ratio 1")
                                .arg(ratio)
                                .arg(100 * blended)
                                .arg(100 * blendedAtOne)));
        QCOMPARE(shown, RunOn(DeviceSize(ratio)).last());
        QCOMPARE(area->Bitmap().size(), DeviceSize(ratio));
    }
}

void TestPictureHolder::wholeAtFractionalOrigin_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPointF>("origin"); // in device pixels
    QTest::newRow("1.5, half a pixel in each way") << 1.5 << QPointF(0.5, 0.5);
    QTest::newRow("1.5, half a pixel across") << 1.5 << QPointF(0.5, 0);
    QTest::newRow("1.75, a quarter pixel in") << 1.75 << QPointF(0.25, 0.25);
    QTest::newRow("1.25, three quarters in") << 1.25 << QPointF(0.75, 0.75);
    QTest::newRow("2, half a pixel in") << 2.0 << QPointF(0.5, 0.5);
}

// Painted where the area starts between device pixels, as a window's content can at a
// fractional scale, the pixels it covers show the whole framed drawing, one bitmap pixel to one
// device pixel.
void TestPictureHolder::wholeAtFractionalOrigin()
{
    QFETCH(qreal, ratio);
    QFETCH(QPointF, origin);
    area->Draw(DrawRings, [](int) {});
    QImage shown(DeviceSize(ratio) + QSize(4, 4), QImage::Format_RGB32);
    shown.fill(Qt::magenta);
    shown.setDevicePixelRatio(ratio);
    QPainter painter(&shown);
    painter.translate((QPointF(1, 1) + origin) / ratio);
    area->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
    shown.setDevicePixelRatio(1);
    QRect covered;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != qRgb(255, 0, 255))
                covered |= QRect(x, y, 1, 1);
    const QString fault = FrameFault(shown.copy(covered));
    QVERIFY2(fault.isEmpty(),
             qPrintable(QString("%1 covered: %2").arg(covered.width()).arg(fault)));
    QCOMPARE(shown.copy(covered), RunOn(covered.size()).last());
}

// Drawing again for another ratio tells screen readers nothing new: no announcement, and the
// same description.
void TestPictureHolder::redrawnWithoutAWord()
{
    area->Draw(DrawRings, [](int) {});
    const QString description = area->accessibleDescription();
    heard::Listen();
    for (qreal ratio : {2.0, 1.5, 1.0})
        PaintedAt(area, ratio);
    const QStringList said = heard::Said();
    heard::Stop();
    QCOMPARE(said, QStringList());
    QCOMPARE(area->accessibleDescription(), description);
}

void TestPictureHolder::ratioChangesDuringRun_data()
{
    QTest::addColumn<QList<qreal>>("ratios"); // at the run's pauses in turn, over again
    QTest::newRow("2 from the first pause on") << QList<qreal>{2};
    QTest::newRow("1.5, 2 and back to 1 in turn") << QList<qreal>{1.5, 2, 1};
}

// A run goes on at the size it began with, whatever the ratio does meanwhile; painted at
// another ratio, the area shows every state the run reaches, as a run there would show it.
// Once the run has ended, the finished drawing follows the ratio.
void TestPictureHolder::ratioChangesDuringRun()
{
    QFETCH(QList<qreal>, ratios);
    int pauses = 0;
    QStringList described;
    area->Draw(DrawRings, [&](int) {
        const qreal ratio = ratios[pauses % ratios.size()];
        ++pauses;
        described << area->accessibleDescription();
        QCOMPARE(PaintedAt(area, ratio), RunOn(DeviceSize(ratio))[pauses - 1]);
    });
    if (QTest::currentTestFailed())
        return;
    described << area->accessibleDescription();
    QCOMPARE(described.size(), 9);
    for (int state = 1; state <= 9; ++state)
        QVERIFY2(described[state - 1].contains(QString(", %1 of 9").arg(state)),
                 qPrintable(described[state - 1]));
    QCOMPARE(area->Bitmap(), RunOn(AreaSize).last());
    for (qreal ratio : ratios)
        QCOMPARE(PaintedAt(area, ratio), RunOn(DeviceSize(ratio)).last());
}

// As for a window too big for memory, whose painter finds no device to paint on.
void TestPictureHolder::paintedWithNoDevice()
{
    area->Draw(DrawRings, [](int) {});
    QPaintEvent event(area->rect());
    QTest::ignoreMessage(QtWarningMsg, "QWidget::paintEngine: Should no longer be called");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QPainter::begin.*"));
    QCoreApplication::sendEvent(area, &event); // outside a paint, where painting cannot begin
}

void TestPictureHolder::progressInLocaleDigits_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("nine");
    QTest::newRow("Arabic in Egypt, Arabic-Indic digits") << "ar_EG" << QString(QChar(0x0669));
    QTest::newRow("Arabic alone, as in Egypt") << "ar" << QString(QChar(0x0669));
    QTest::newRow("Persian in Iran, Persian digits") << "fa_IR" << QString(QChar(0x06F9));
    QTest::newRow("Arabic in Morocco, Latin digits") << "ar_MA"
                                                     << "9";
    QTest::newRow("English") << "en_US"
                             << "9";
}

// The progress a screen reader says, "Red over green, 9 of 9", has its numbers in the digits
// of the default locale, which the program sets to the user's.
void TestPictureHolder::progressInLocaleDigits()
{
    QFETCH(QString, locale);
    QFETCH(QString, nine);
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    area->Draw(DrawRings, [](int) {});
    QLocale::setDefault(before);
    const QString expected = QString("Red over green, %1 of %1.").arg(nine);
    QVERIFY2(area->accessibleDescription().startsWith(expected),
             qPrintable(area->accessibleDescription()));
}

QTEST_MAIN(TestPictureHolder)
#include "tst_pictureholder.moc"
