/*
 * Runs the ring drawing on an area that logs its calls and compares the log with expected text, so
 * the order of steps, the coordinates, the pen and the brush are checked without a window. Run()
 * empties the log, draws once and hands back the entries. The tests vary the area's size, reuse
 * one area for two runs, or look at the pen and brush left behind.
 */
#include "drawsequence.h"
#include "recordingarea.h"

#include <QTest>

class TestDrawSequence : public QObject
{
    Q_OBJECT

  private slots:
    void designSize();
    void secondRunRepeatsTheFirst();
    void penAndBrushAfterRun();
    void followsTheAreaSize_data();
    void followsTheAreaSize();
};

namespace {

QStringList Run(RecordingArea &area)
{
    // Without this a second run on the same area would return the first run's entries too. The log
    // is returned by value, so a list kept from an earlier run survives the clearing.
    area.log.clear();
    // The pause goes through the area too, so it lands in the log in order with the drawing.
    DrawRings(area, [&area](int ms) { area.Sleep(ms); });
    return area.log;
}

} // namespace

// Colours are 0x00BBGGRR: FF0000 is blue, 0000FF red. Each state is described as it is shown,
// before the pause; the last, with the end of the run, when the run returns.
void TestDrawSequence::designSize()
{
    RecordingArea area(249, 121);
    // Each box is the ring's centre minus and plus its radius: blue's centre (45,40) and radius 34
    // give 11,6,79,74. Nine states have only eight pauses, as the run returns right after the
    // last.
    const QStringList expected = {
        "SetBitmapSize(249,121)",
        "Rectangle(0,0,249,121) pen 000000/1 brush FFFFFF",
        "Ellipse(11,6,79,74) pen FF0000/7 brush clear",
        "Describe(Blue ring, 1 of 9 | Blue ring)",
        "Update",
        "Sleep(1000)",
        "Ellipse(90,6,158,74) pen 000000/7 brush clear",
        "Describe(Black ring, 2 of 9 | Black ring)",
        "Update",
        "Sleep(1000)",
        "Ellipse(169,6,237,74) pen 0000FF/7 brush clear",
        "Describe(Red ring, 3 of 9 | Red ring)",
        "Update",
        "Sleep(1000)",
        "Ellipse(49,40,117,108) pen 00C4F2/7 brush clear",
        "Describe(Yellow ring, 4 of 9 | Yellow ring)",
        "Update",
        "Sleep(1000)",
        "Ellipse(132,40,200,108) pen 008000/7 brush clear",
        "Describe(Green ring, 5 of 9 | Green ring)",
        "Update",
        "Sleep(1000)",
        "Arc(11,6,79,74,79,74,79,40) pen FF0000/7 brush clear",
        "Describe(Blue over yellow, 6 of 9 | Blue over yellow)",
        "Update",
        "Sleep(1000)",
        "Arc(90,6,158,74,90,74,124,74) pen 000000/7 brush clear",
        "Describe(Black over yellow, 7 of 9 | Black over yellow)",
        "Update",
        "Sleep(1000)",
        "Arc(90,6,158,74,158,74,158,40) pen 000000/7 brush clear",
        "Describe(Black over green, 8 of 9 | Black over green)",
        "Update",
        "Sleep(1000)",
        "Arc(169,6,237,74,169,74,203,74) pen 0000FF/7 brush clear",
        "Describe(Red over green, 9 of 9. Finished, five interlaced rings | Red over green, finished)",
    };
    QCOMPARE(Run(area), expected);
}

void TestDrawSequence::secondRunRepeatsTheFirst()
{
    // With one area for both runs, the second starts with the red 7-pixel pen and clear brush the
    // first left, so the run has to set its own.
    RecordingArea area(249, 121);
    const QStringList first = Run(area);
    QCOMPARE(Run(area), first);
}

void TestDrawSequence::penAndBrushAfterRun()
{
    RecordingArea area(249, 121);
    Run(area);
    QCOMPARE(area.penColor, clRed);
    QCOMPARE(area.penWidth, 7);
    QVERIFY(area.brushClear);
}

void TestDrawSequence::followsTheAreaSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("firstRing");

    QTest::newRow("1.25x: 311x151")
        << 311 << 151 << "Rectangle(0,0,311,151) pen 000000/1 brush FFFFFF"
        << "Ellipse(14,6,102,94) pen FF0000/7 brush clear";
    // Doubling the area does not double the box 11,6,79,74 to 22,12,158,148: the top margin stays
    // 6, with centre (95,80) and radius 74.
    QTest::newRow("2x: 498x242") << 498 << 242 << "Rectangle(0,0,498,242) pen 000000/1 brush FFFFFF"
                                 << "Ellipse(21,6,169,154) pen FF0000/7 brush clear";
}

// The rings grow with the area; the pens stay 1 and 7 pixels.
void TestDrawSequence::followsTheAreaSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, frame);
    QFETCH(QString, firstRing);

    RecordingArea area(width, height);
    const QStringList log = Run(area);
    QCOMPARE(log.at(0), QString("SetBitmapSize(%1,%2)").arg(width).arg(height));
    QCOMPARE(log.at(1), frame);
    QCOMPARE(log.at(2), firstRing);
    QCOMPARE(log.filter("Sleep(1000)").size(), 8);
}

QTEST_APPLESS_MAIN(TestDrawSequence)
#include "tst_drawsequence.moc"
