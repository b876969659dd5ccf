#include "areastate.h"
#include "drawsequence.h"
#include "pictureholder.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

using screenprobe::AreaState;

// The state reader that the end-to-end tests and the picture tools rely on, against the
// program's own drawing.
class TestAreaState : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void runStates_data();
    void runStates();
    void otherPictures_data();
    void otherPictures();

  private:
    QList<QImage> states; // the area after each state of a real run: states[n - 1] is state n
};

namespace {

QImage Cleared()
{
    QImage image(screenprobe::AreaSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

// The picture set into a larger one at `origin`, as a grab of the whole window has it.
QImage Framed(const QImage &area, QPoint origin)
{
    QImage window(area.size() + QSize(origin.x() + 20, origin.y() + 20), QImage::Format_RGB32);
    window.fill(QColor(0xef, 0xef, 0xef));
    QPainter(&window).drawImage(origin, area);
    return window;
}

} // namespace

void TestAreaState::initTestCase()
{
    PictureHolder area;
    area.resize(screenprobe::AreaSize);
    const auto keep = [&](int) { states << area.Bitmap().convertToFormat(QImage::Format_RGB32); };
    DrawRings(area, keep);
    keep(0);
    QCOMPARE(states.size(), 9);
}

void TestAreaState::runStates_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QPoint>("origin");
    for (int state = 1; state <= 9; ++state) {
        QTest::addRow("state %d alone", state) << state << QPoint();
        QTest::addRow("state %d inside a window grab", state)
            << state << form::Image2Geometry.topLeft();
    }
}

void TestAreaState::runStates()
{
    QFETCH(int, state);
    QFETCH(QPoint, origin);
    const QImage area = states[state - 1];
    const QImage picture = origin.isNull() ? area : Framed(area, origin);
    QCOMPARE(AreaState(picture, origin), state);
}

void TestAreaState::otherPictures_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<int>("state");

    QImage background(screenprobe::AreaSize, QImage::Format_RGB32);
    background.fill(QColor(0xef, 0xef, 0xef));
    QTest::newRow("the window's background: blank") << background << QPoint() << screenprobe::Blank;
    QImage unpainted(screenprobe::AreaSize, QImage::Format_RGB32);
    unpainted.fill(Qt::black);
    QTest::newRow("black, not painted yet: no state")
        << unpainted << QPoint() << screenprobe::Unknown;
    QTest::newRow("cleared and framed, nothing drawn") << Cleared() << QPoint() << 0;

    QImage unframed(screenprobe::AreaSize, QImage::Format_RGB32);
    unframed.fill(Qt::white);
    QTest::newRow("white without its frame") << unframed << QPoint() << screenprobe::Unknown;

    // The finished run with its left half as five rings had it: the later arcs are there,
    // but a run never shows them without the first.
    QImage firstArcLost = states[8];
    const QSize size = screenprobe::AreaSize;
    QPainter(&firstArcLost).drawImage(0, 0, states[4].copy(0, 0, size.width() / 2, size.height()));
    QTest::newRow("later arcs without the first") << firstArcLost << QPoint() << 5;

    QTest::newRow("a picture cut off above the lower rings' bottom")
        << states[8].copy(0, 0, size.width(), 100) << QPoint() << screenprobe::Unknown;
    QTest::newRow("the area placed wrong in a window grab")
        << Framed(states[8], form::Image2Geometry.topLeft())
        << form::Image2Geometry.topLeft() - QPoint(8, 0) << screenprobe::Unknown;
}

void TestAreaState::otherPictures()
{
    QFETCH(QImage, picture);
    QFETCH(QPoint, origin);
    QFETCH(int, state);
    QCOMPARE(AreaState(picture, origin), state);
}

QTEST_MAIN(TestAreaState)
#include "tst_areastate.moc"
