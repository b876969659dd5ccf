/*
 * Compares the computed radius and five centres for a range of surface sizes, and the five ring
 * colours, with fixed numbers. The sizes go from the design size through zero and negative values
 * to both ends of the int range, so rounding and overflow are covered along with the ordinary
 * case.
 */
#include "ringlayout.h"

#include <QTest>

#include <climits>

Q_DECLARE_METATYPE(TColor)

class TestRingLayout : public QObject
{
    Q_OBJECT

  private slots:
    void layout_data();
    void layout();
    void colors_data();
    void colors();
};

using Centres = std::array<TPoint, RingCount>;
// The alias keeps the comma of std::array's argument list out of the macro, which would take it as
// the start of a second argument.
Q_DECLARE_METATYPE(Centres)

void TestRingLayout::layout_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::addColumn<int>("r");
    QTest::addColumn<Centres>("centres");

    // The numbers fit r = H/3 - 6, where 121/3 = 40 gives 34, and a lower row at 2*H/3 - 6, where
    // 242/3 = 80 gives 74.
    QTest::newRow("design size 249x121")
        << 249 << 121 << 34 << Centres{{{45, 40}, {124, 40}, {203, 40}, {83, 74}, {166, 74}}};
    QTest::newRow("scaled 311x151")
        << 311 << 151 << 44 << Centres{{{58, 50}, {155, 50}, {252, 50}, {103, 94}, {207, 94}}};
    QTest::newRow("small 100x50") << 100 << 50 << 10
                                  << Centres{{{16, 16}, {50, 16}, {84, 16}, {33, 27}, {66, 27}}};
    QTest::newRow("radius zero at H=18")
        << 100 << 18 << 0 << Centres{{{16, 6}, {50, 6}, {84, 6}, {33, 6}, {66, 6}}};
    // H/3 is still 6, so the radius stays 0, but 2*20/3 = 13 puts the lower row at 7, one below
    // the upper.
    QTest::newRow("radius zero at H=20")
        << 100 << 20 << 0 << Centres{{{16, 6}, {50, 6}, {84, 6}, {33, 7}, {66, 7}}};
    QTest::newRow("negative radius at H=17")
        << 100 << 17 << -1 << Centres{{{16, 5}, {50, 5}, {84, 5}, {33, 5}, {66, 5}}};
    QTest::newRow("empty surface")
        << 0 << 0 << -6 << Centres{{{-4, 0}, {0, 0}, {4, 0}, {0, -6}, {0, -6}}};
    // -7/3 is -2, not -3, so r is -2 - 6 = -8.
    QTest::newRow("negative sizes truncate toward zero")
        << -7 << -7 << -8 << Centres{{{-5, -2}, {-3, -2}, {-1, -2}, {-2, -10}, {-4, -10}}};
    // The third X fits 4*W/5 + 4, but 4*W does not fit in 32 bits, so a plain int product would
    // overflow here.
    QTest::newRow("largest 32-bit size") << INT_MAX << INT_MAX << 715827876
                                         << Centres{{{429496725, 715827882},
                                                     {1073741823, 715827882},
                                                     {1717986921, 715827882},
                                                     {715827882, 1431655758},
                                                     {1431655764, 1431655758}}};
    QTest::newRow("most negative 32-bit size") << INT_MIN << INT_MIN << -715827888
                                               << Centres{{{-429496733, -715827882},
                                                           {-1073741824, -715827882},
                                                           {-1717986914, -715827882},
                                                           {-715827882, -1431655771},
                                                           {-1431655765, -1431655771}}};
}

void TestRingLayout::layout()
{
    QFETCH(int, W);
    QFETCH(int, H);
    QFETCH(int, r);
    QFETCH(Centres, centres);

    const RingLayout layout = ComputeRingLayout(W, H);
    QCOMPARE(layout.r, r);
    for (int i = 0; i < RingCount; ++i) {
        QCOMPARE(layout.centres[i].X, centres[i].X);
        QCOMPARE(layout.centres[i].Y, centres[i].Y);
    }
}

void TestRingLayout::colors_data()
{
    QTest::addColumn<int>("ring");
    QTest::addColumn<TColor>("color");

    QTest::newRow("1 blue") << 1 << TColor(0xFF0000);
    QTest::newRow("2 black") << 2 << TColor(0x000000);
    QTest::newRow("3 red") << 3 << TColor(0x0000FF);
    // In 0x00BBGGRR order this is red F2, green C4 and blue 00; pure yellow would be 0x00FFFF.
    QTest::newRow("4 golden yellow, not pure yellow") << 4 << TColor(0x00C4F2);
    QTest::newRow("5 green") << 5 << TColor(0x008000);
}

void TestRingLayout::colors()
{
    QFETCH(int, ring);
    QFETCH(TColor, color);
    // Rings are numbered from 1 and the array from 0: ring 4 reads RingColors[3].
    QCOMPARE(RingColors[ring - 1], color);
}

QTEST_APPLESS_MAIN(TestRingLayout)
#include "tst_ringlayout.moc"
