#include "formgeometry.h"
#include "pictureholder.h"
#include "recordingpause.h"
#include "referencepicture.h"
#include "u_pentarc.h"

#include <QTest>

// Run with QT_SCALE_FACTOR set: the drawing is made in device pixels and shown one to one.
class TestForm1Scaled : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void bitmapInDevicePixels();
    void pensStayInDevicePixels();
    void shownWithoutResampling();
    void referencePictureAtDevicePixels();

  private:
    std::unique_ptr<TForm1> window;
    PictureHolder *area = nullptr;
    double factor = 1;
};

void TestForm1Scaled::initTestCase()
{
    factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    QVERIFY(factor > 1);
    window = std::make_unique<TForm1>(recordingpause::Sleep);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->devicePixelRatioF(), factor);
    area = window->findChild<PictureHolder *>("Image2");
    QTest::mouseClick(window->findChild<QWidget *>("Button1"), Qt::LeftButton);
}

void TestForm1Scaled::bitmapInDevicePixels()
{
    const QSize size = form::Image2Geometry.size();
    QCOMPARE(area->size(), size);
    QCOMPARE(area->Bitmap().size(),
             QSize(qRound(size.width() * factor), qRound(size.height() * factor)));
}

// The frame stays one pixel wide and the rings seven, on the layout of the larger bitmap.
void TestForm1Scaled::pensStayInDevicePixels()
{
    const QImage bitmap = area->Bitmap();
    const int middle = bitmap.height() / 2;
    QCOMPARE(bitmap.pixel(0, middle), qRgb(0, 0, 0));
    QCOMPARE(bitmap.pixel(1, middle), qRgb(255, 255, 255));

    // Down the column just left of the blue ring's centre, across its top.
    const RingLayout layout = ComputeRingLayout(bitmap.width(), bitmap.height());
    const TPoint blue = layout.centres[0];
    const int top = blue.Y - layout.r;
    int inked = 0;
    for (int y = 0; y < top + 12; ++y)
        inked += bitmap.pixel(blue.X - 1, y) != qRgb(255, 255, 255);
    QVERIFY2(inked >= 8 && inked <= 9, qPrintable(QString("%1 inked").arg(inked))); // and frame
    QCOMPARE(bitmap.pixel(blue.X - 1, top), qRgb(0, 0, 255));
}

void TestForm1Scaled::shownWithoutResampling()
{
    QImage shown = area->grab().toImage().convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1); // compare the pixels themselves
    QCOMPARE(shown, area->Bitmap().convertToFormat(QImage::Format_RGB32));
}

// The picture the window shows is the one drawn for the screen's ratio, one to one.
void TestForm1Scaled::referencePictureAtDevicePixels()
{
    auto *picture = window->findChild<ReferencePicture *>("Image1");
    const QSize size = form::Image1Geometry.size();
    QCOMPARE(picture->size(), size);
    QImage shown =
        window->grab(picture->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(qRound(size.width() * factor), qRound(size.height() * factor)));
    QCOMPARE(shown, platform::DrawReferencePicture(factor));
}

QTEST_MAIN(TestForm1Scaled)
#include "tst_form1_scaled.moc"
