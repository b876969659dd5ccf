// The real program on desktops as users have them: under a window manager and with none, on a
// small screen, without its font, in a dark theme. Each case starts its own X server.

#include "buildsettings.h"
#include "contrast.h"
#include "formgeometry.h"
#include "session.h"
#include "sharpness.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace screenprobe;

class TestDesktop : public QObject
{
    Q_OBJECT

  private slots:
    void cleanup();
    void altF4MidRunUnderWindowManager();
    void spaceAtStartWithNoWindowManager();
    void largerThanScreenStaysOnIt_data();
    void largerThanScreenStaysOnIt();
    void missingFontIsNamed();
    void readableInDarkTheme();
    void matchedToItsLauncher();
    void referencePictureSharpAtScale2();

  private:
    // Starts the program on its own display, with these variables set; with `windowManager`,
    // under openbox.
    void Start(QSize screen, bool windowManager, const QMap<QString, QString> &variables = {});

    std::unique_ptr<e2e::Session> session;
    Probe *probe = nullptr;
};

void TestDesktop::Start(QSize screen, bool windowManager, const QMap<QString, QString> &variables)
{
    session = std::make_unique<e2e::Session>(screen);
    QVERIFY(session->Ready());
    probe = &session->probe;
    if (windowManager)
        QVERIFY2(session->display.StartWindowManager(), "openbox did not start");
    QVERIFY(session->Start(session->Environment(variables)));
}

void TestDesktop::cleanup()
{
    probe = nullptr;
    session.reset();
}

void TestDesktop::altF4MidRunUnderWindowManager()
{
    Start({1024, 768}, true);
    e2e::CloseMidRunWithClicksHeld(*probe, session->program, [this] {
        probe->PressKeys({"Alt_L", "F4"});
    });
}

// Nothing gives the window the keyboard but the program itself.
void TestDesktop::spaceAtStartWithNoWindowManager()
{
    Start({1024, 768}, false);
    QCOMPARE(probe->State(), Blank);
    probe->PressKeys({"space"});
    QTRY_COMPARE_WITH_TIMEOUT(probe->State(), 1, 3000);
}

void TestDesktop::largerThanScreenStaysOnIt_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("windowManager");
    QTest::addColumn<QString>("scale");
    QTest::newRow("400x300, no window manager") << QSize(400, 300) << false << "1";
    QTest::newRow("400x300, openbox") << QSize(400, 300) << true << "1";
    // 640x400 logical pixels: the window fits, its frame does not.
    QTest::newRow("1280x800 at ratio 2, openbox") << QSize(1280, 800) << true << "2";
}

// The frame's top-left corner, and so its title bar, is on the screen, once the window
// manager has framed the window.
void TestDesktop::largerThanScreenStaysOnIt()
{
    QFETCH(QSize, screen);
    QFETCH(bool, windowManager);
    QFETCH(QString, scale);
    Start(screen, windowManager, {{"QT_SCALE_FACTOR", scale}});
    QRect frame;
    const auto onScreen = [&] {
        frame = probe->FrameGeometry();
        return frame.left() >= 0 && frame.top() >= 0;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(
        onScreen(), qPrintable(QString("frame at %1,%2").arg(frame.left()).arg(frame.top())), 5000);
}

void TestDesktop::missingFontIsNamed()
{
    QTemporaryDir fonts;
    QFile config(fonts.filePath("fonts.conf"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                 "<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>" +
                 fonts.path().toUtf8() + "</cachedir></fontconfig>\n");
    config.close();

    Start({1024, 768}, false, {{"FONTCONFIG_FILE", config.fileName()}});
    QProcess &program = session->program.Process();
    QString errors;
    const auto named = [&] {
        errors += QString::fromUtf8(program.readAllStandardError());
        return errors.contains("Liberation Sans") && errors.contains("fonts-liberation");
    };
    QTRY_VERIFY2_WITH_TIMEOUT(named(), qPrintable(errors), 5000);
    QCOMPARE(program.state(), QProcess::Running);
}

namespace {

// The pixel that stands out most from `background` among `pixels`.
unsigned MostDistinct(const QList<unsigned> &pixels, unsigned background)
{
    unsigned best = background;
    double bestRatio = 1;
    for (unsigned pixel : pixels) {
        const double ratio = platform::ContrastRatio(QColor(pixel), QColor(background));
        if (ratio > bestRatio) {
            bestRatio = ratio;
            best = pixel;
        }
    }
    return best;
}

} // namespace

// The memo's text reads dark on its cream; the credit line reaches 4.5:1 on the dark window.
void TestDesktop::readableInDarkTheme()
{
    Start({1024, 768}, false, {{"QT_QPA_PLATFORMTHEME", "gtk3"}, {"GTK_THEME", "Adwaita:dark"}});
    // The window's background, between the memo and the drawing area.
    const QPoint between((form::Memo1Geometry.right() + form::Image2Geometry.left()) / 2,
                         form::Image2Geometry.top() - 16);
    unsigned window = 0;
    QTRY_VERIFY2_WITH_TIMEOUT( // the theme took
        qGray(window = probe->ScreenPixel(probe->ClientOrigin() + between)) < 100,
        qPrintable(QString::number(window, 16)), 5000);

    const unsigned cream = form::Memo1BaseColour;
    const QRect memoTop(form::Memo1Geometry.topLeft() + QPoint(4, 4), QSize(220, 100));
    const unsigned text = MostDistinct(probe->ClientPixels(memoTop), cream);
    QVERIFY2(qGray(text) < 60, qPrintable(QString::number(text, 16)));

    const unsigned link = MostDistinct(probe->ClientPixels(form::StaticText1Geometry), window);
    const double ratio = platform::ContrastRatio(QColor(link), QColor(window));
    QVERIFY2(ratio >= 4.5,
             qPrintable(QString("%1 on %2: %3").arg(link, 0, 16).arg(window, 0, 16).arg(ratio)));
}

// The desktop entry names the window's class, and the window offers its icon at every size.
void TestDesktop::matchedToItsLauncher()
{
    Start({1024, 768}, false);
    QFile entry(PENTARC_DESKTOP_ENTRY);
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split('\n');
    QCOMPARE(lines.filter("StartupWMClass="),
             QStringList("StartupWMClass=" + QString::fromUtf8(probe->WindowClass())));
    const QList<QSize> sizes = probe->IconSizes();
    for (int size : {16, 32, 48, 64})
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
}

// On screen at twice the pixels, the reference picture's edges stay as thin as the rings'.
void TestDesktop::referencePictureSharpAtScale2()
{
    Start({1280, 900}, false, {{"QT_SCALE_FACTOR", "2"}});
    const QRect inClient(form::Image1Geometry.topLeft() * 2, form::Image1Geometry.size() * 2);
    QList<unsigned> picture;
    // The picture's cream where it starts, once it is painted; and it stays painted.
    QTRY_COMPARE_WITH_TIMEOUT((picture = probe->ClientPixels(inClient)).first(),
                              form::Memo1BaseColour, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(probe->ClientPixels(inClient), picture, 5000);
    const double blended = sharpness::BlendedShare(picture);
    // Drawn at 2x: 5.1 %; the 1x picture stretched: 19 %.
    QVERIFY2(blended > 0.02 && blended < 0.07, qPrintable(QString::number(100 * blended)));
}

QTEST_GUILESS_MAIN(TestDesktop)
#include "tst_e2e_desktop.moc"
