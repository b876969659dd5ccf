// The real program on one X server with two monitors of different scale, as on a laptop whose
// own screen is at 200 % beside an external one at 100 %: the window is moved from one to the
// other and back, as a user drags it, with no window manager to resize it.

#include "drawsequence.h"
#include "replay.h"
#include "session.h"
#include "sharpness.h"

#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <functional>
#include <tuple>

#include <X11/Xlib.h>

using namespace screenprobe;

class TestScreens : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void finishedDrawingFollowsTheWindow();
    void runMovedMidwayShowsEveryState();

  private:
    // Moves the window's top-left corner to this point of the screen.
    void MoveTo(QPoint onScreen);
    QSize ClientSize();
    // The drawing area's state on screen, 1 to 9, when it shows the drawing exactly as a run
    // leaves it after that state at this scale; else Unknown.
    int DrawnState(int scale);
    // Checks that the window shows everything at its form's places at this scale, with the
    // finished drawing and the reference picture whole and as sharp as at scale 1.
    void ShowsEverything(int scale);

    std::unique_ptr<e2e::Session> session;
    Probe *probe = nullptr;
    QMap<int, QList<QList<unsigned>>> drawings; // by scale, the drawing after each state
    double drawingBlendedAtOne = 0;
    double pictureBlendedAtOne = 0;
};

namespace {

// Two monitors side by side on one screen: L at ratio 1, R at ratio 2, of the same height in
// millimetres, so that R has twice L's density.
const QSize ScreenSize(3000, 1400);
const QStringList Monitors[] = {{"--setmonitor", "L", "1000/264x1400/370+0+0", "screen"},
                                {"--setmonitor", "R", "2000/264x1400/185+1000+0", "none"}};
const QPoint OnLeft(200, 300);
const QPoint OnRight(1300, 300);

// The window's controls as its form places them.
const QSize WindowSize = form::Form1Geometry.size();
const QRect Area = form::Image2Geometry;
const QRect Picture = form::Image1Geometry;
const QRect Button = form::Button1Geometry;
const QRect Link = form::StaticText1Geometry;
const QRect Memo = form::Memo1Geometry;

constexpr unsigned Cream = form::Memo1BaseColour;

QRect Scaled(const QRect &r, int scale)
{
    return QRect(r.topLeft() * scale, r.size() * scale);
}

// Whether the outermost pixels of the width x height pixels are all of this colour.
bool Bordered(const QList<unsigned> &pixels, qsizetype width, unsigned colour)
{
    const qsizetype height = pixels.size() / width;
    for (qsizetype x = 0; x < width; ++x)
        if (pixels[x] != colour || pixels[(height - 1) * width + x] != colour)
            return false;
    for (qsizetype y = 0; y < height; ++y)
        if (pixels[y * width] != colour || pixels[y * width + width - 1] != colour)
            return false;
    return true;
}

qsizetype Count(const QList<unsigned> &pixels, const std::function<bool(unsigned)> &which)
{
    return std::count_if(pixels.begin(), pixels.end(), which);
}

bool Bluish(unsigned rgb)
{
    return (rgb & 0xff) > 150 && (rgb >> 8 & 0xff) < 100 && (rgb >> 16 & 0xff) < 100;
}

} // namespace

void TestScreens::init()
{
    session = std::make_unique<e2e::Session>(ScreenSize);
    QVERIFY(session->Ready());
    probe = &session->probe;
    QProcessEnvironment environment = session->Environment();
    for (const QStringList &monitor : Monitors) {
        QProcess xrandr;
        xrandr.setProcessEnvironment(environment);
        xrandr.start("xrandr", monitor);
        QVERIFY2(xrandr.waitForFinished() && xrandr.exitCode() == 0, "xrandr --setmonitor failed");
    }

    environment.insert("QT_SCREEN_SCALE_FACTORS", "L=1;R=2");
    session->program.Process().setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QVERIFY(session->Start(environment));
    MoveTo(OnLeft);
    QTRY_COMPARE_WITH_TIMEOUT(probe->State(), Blank, 5000);
}

void TestScreens::cleanup()
{
    probe = nullptr;
    session.reset();
}

void TestScreens::MoveTo(QPoint onScreen)
{
    QProcess xdotool;
    xdotool.setProcessEnvironment(session->Environment());
    xdotool.start("xdotool", {"windowmove", QString::number(probe->Window()),
                              QString::number(onScreen.x()), QString::number(onScreen.y())});
    QVERIFY(xdotool.waitForFinished());
    QCOMPARE(xdotool.exitCode(), 0);
}

int TestScreens::DrawnState(int scale)
{
    if (!drawings.contains(scale)) {
        for (int state = 1; state <= Finished; ++state) {
            QList<unsigned> pixels =
                sharpness::Pixels(platform::Replay(DrawRings, Area.size() * scale, state));
            for (unsigned &pixel : pixels)
                pixel &= 0xffffff;
            drawings[scale] << pixels;
        }
    }
    const qsizetype state = drawings[scale].indexOf(probe->ClientPixels(Scaled(Area, scale)));
    return state < 0 ? Unknown : int(state) + 1;
}

QSize TestScreens::ClientSize()
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(probe->XDisplay(), probe->Window(), &attributes))
        return {};
    return QSize(attributes.width, attributes.height);
}

void TestScreens::ShowsEverything(int scale)
{
    // The window keeps its size in its own pixels, so every control keeps its place in it.
    QTRY_COMPARE_WITH_TIMEOUT(ClientSize(), WindowSize * scale, 5000);
    // The whole finished drawing, as a run on a screen of this scale draws it.
    QTRY_COMPARE_WITH_TIMEOUT(DrawnState(scale), Finished, 5000);
    const double drawingBlended = sharpness::BlendedShare(probe->ClientPixels(Scaled(Area, scale)),
                                                          sharpness::DrawingColours);

    const QRect picture = Scaled(Picture, scale);
    const QList<unsigned> reference = probe->ClientPixels(picture);
    QVERIFY2(Bordered(reference, picture.width(), Cream), "the reference picture is not whole");
    const double pictureBlended = sharpness::BlendedShare(reference);

    if (scale == 1 && drawingBlendedAtOne == 0) {
        drawingBlendedAtOne = drawingBlended;
        pictureBlendedAtOne = pictureBlended;
    }
    // Drawn for the screen's pixels, edges stay one device pixel wide: the share of blended
    // pixels falls as 1/scale. Stretched, it stays or grows.
    for (auto [blended, atOne, what] :
         {std::tuple(drawingBlended, drawingBlendedAtOne, "drawing"),
          std::tuple(pictureBlended, pictureBlendedAtOne, "reference picture")})
        QVERIFY2(blended * scale > 0.75 * atOne && blended * scale < 1.25 * atOne,
                 qPrintable(QString("the %1 at scale %2: %3 % blended, %4 % at scale 1")
                                .arg(what)
                                .arg(scale)
                                .arg(100 * blended)
                                .arg(100 * atOne)));

    // The memo's cream reaches its lower right corner; the button stands out from the window;
    // the credit line shows its blue.
    const QRect memoCorner(Scaled(Memo, scale).bottomRight() - QPoint(8, 8) * scale,
                           QSize(4, 4) * scale);
    QCOMPARE(Count(probe->ClientPixels(memoCorner), [](unsigned p) { return p != Cream; }), 0);
    const unsigned window = probe->ClientPixels(QRect(QPoint(2, 2) * scale, QSize(1, 1))).first();
    const QList<unsigned> button = probe->ClientPixels(Scaled(Button, scale));
    QVERIFY(Count(button, [window](unsigned p) { return p != window; }) > button.size() / 10);
    QVERIFY(Count(probe->ClientPixels(Scaled(Link, scale)), Bluish) > qsizetype(100) * scale);
}

// After a run: on the monitor at 1, moved to the one at 2, and back.
void TestScreens::finishedDrawingFollowsTheWindow()
{
    probe->ClickButton();
    QCOMPARE(probe->Watch(15000).last().state, Finished);
    ShowsEverything(1);
    if (QTest::currentTestFailed())
        return;

    MoveTo(OnRight);
    ShowsEverything(2);
    if (QTest::currentTestFailed())
        return;

    MoveTo(OnLeft);
    ShowsEverything(1);
}

// Moved to the other monitor in the middle of a run, the window goes on showing each state
// in turn, at the new scale, and ends with the finished drawing there.
void TestScreens::runMovedMidwayShowsEveryState()
{
    probe->ClickButton();
    QTRY_COMPARE_WITH_TIMEOUT(probe->State(), 3, 5000);
    MoveTo(OnRight);
    QTRY_COMPARE_WITH_TIMEOUT(ClientSize(), WindowSize * 2, 5000);

    QList<int> seen;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000 && (seen.isEmpty() || seen.last() != Finished)) {
        const int state = DrawnState(2);
        if (state != Unknown && (seen.isEmpty() || seen.last() != state))
            seen << state;
        QTest::qWait(20);
    }
    QVERIFY2(!seen.isEmpty() && seen.first() >= 3 && seen.first() <= 4,
             qPrintable(QString("first seen at scale 2: %1").arg(seen.value(0))));
    QList<int> expected;
    for (int state = seen.first(); state <= Finished; ++state)
        expected << state;
    QCOMPARE(seen, expected);
}

QTEST_GUILESS_MAIN(TestScreens)
#include "tst_e2e_screens.moc"
