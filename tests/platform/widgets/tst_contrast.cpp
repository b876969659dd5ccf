/*
 * Checks platform::ContrastRatio against known figures: Qt Test runs ratio() once for each row
 * that ratio_data() adds, matching columns by name.
 */
#include "contrast.h"

#include <QTest>

class TestContrast : public QObject
{
    Q_OBJECT

  private slots:
    void ratio_data();
    void ratio();
};

void TestContrast::ratio_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("expected");

    // Figures as WCAG's own examples and checkers give them.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    // The lighter colour counts as the numerator whichever argument it is: (1 + 0.05) / (0 + 0.05)
    // = 21.
    QTest::newRow("white on black, either order") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("same colour") << QColor(120, 30, 200) << QColor(120, 30, 200) << 1.0;
    // Blue's luminance is 0.0722, so 1.05 / 0.1222 gives 8.59.
    QTest::newRow("pure blue on white") << QColor(0, 0, 255) << QColor(Qt::white) << 8.59;
    QTest::newRow("grey 777 on white, just under 4.5")
        << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    QTest::newRow("pure blue on a dark window") << QColor(0, 0, 255) << QColor(53, 53, 53) << 1.43;
    QTest::newRow("Adwaita:dark's link colour on its window")
        << QColor(48, 140, 198) << QColor(50, 50, 50) << 3.48;
    QTest::newRow("pure blue on the default light window")
        << QColor(0, 0, 255) << QColor(239, 239, 239) << 7.47;
}

void TestContrast::ratio()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, expected);
    const double ratio = platform::ContrastRatio(a, b);
    // The expected figures are rounded to two decimals, so an exact comparison would fail; the
    // message shows the ratio computed.
    QVERIFY2(std::abs(ratio - expected) < 0.01, qPrintable(QString::number(ratio)));
}

// No application object is made: QColor values need none.
QTEST_APPLESS_MAIN(TestContrast)
#include "tst_contrast.moc"
