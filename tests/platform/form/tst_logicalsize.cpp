#include "formgeometry.h"
#include "logicalsize.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

// Two screens side by side, L at ratio 1 and R at ratio 2 (see CMakeLists.txt). A move from one
// to the other is told to Qt as the X11 platform tells it: the same window, now on the other
// screen, its size in device pixels unchanged.
class TestLogicalSize : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void keptAcrossScreens_data();
    void keptAcrossScreens();
    void sizeGivenAtTheMoveStands_data();
    void sizeGivenAtTheMoveStands();

  private:
    void MoveTo(const QString &screen);
    QSize DeviceSize() const { return window->windowHandle()->handle()->geometry().size(); }

    std::unique_ptr<QWidget> window;
};

namespace {

constexpr QSize FormSize = form::Form1Geometry.size();
// A move to another screen's ratio resizes the window through posted events, well within this.
constexpr int ResizeWouldComeWithinMs = 50;

QScreen *Screen(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

} // namespace

void TestLogicalSize::initTestCase()
{
    QVERIFY(Screen("L") && Screen("R"));
    QCOMPARE(Screen("L")->devicePixelRatio(), 1.0);
    QCOMPARE(Screen("R")->devicePixelRatio(), 2.0);
}

void TestLogicalSize::init()
{
    window = std::make_unique<QWidget>();
    window->resize(FormSize);
    platform::KeepLogicalSize(*window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->screen(), Screen("L"));
}

void TestLogicalSize::MoveTo(const QString &screen)
{
    QWindowSystemInterface::handleWindowScreenChanged<QWindowSystemInterface::SynchronousDelivery>(
        window->windowHandle(), Screen(screen));
}

void TestLogicalSize::keptAcrossScreens_data()
{
    QTest::addColumn<QSize>("resizedTo"); // by the user first, if valid
    QTest::addColumn<QStringList>("screens");
    QTest::newRow("to ratio 2") << QSize() << QStringList{"R"};
    QTest::newRow("to ratio 2 and back") << QSize() << QStringList{"R", "L"};
    QTest::newRow("resized by the user, then to ratio 2 and back")
        << QSize(640, 480) << QStringList{"R", "L"};
}

// The window keeps the size it had in its own pixels, and takes as many device pixels as that
// needs on the new screen.
void TestLogicalSize::keptAcrossScreens()
{
    QFETCH(QSize, resizedTo);
    QFETCH(QStringList, screens);
    if (resizedTo.isValid()) {
        window->resize(resizedTo);
        QTRY_COMPARE(window->size(), resizedTo);
    }
    const QSize size = window->size();
    for (const QString &screen : screens) {
        MoveTo(screen);
        const qreal ratio = Screen(screen)->devicePixelRatio();
        QCOMPARE(window->devicePixelRatioF(), ratio);
        QTRY_COMPARE(window->size(), size);
        QCOMPARE(DeviceSize(), size * ratio);
    }
}

void TestLogicalSize::sizeGivenAtTheMoveStands_data()
{
    QTest::addColumn<QSize>("deviceSize"); // as the platform gives it on the new screen
    QTest::addColumn<QSize>("size");       // what the window is to have then
    QTest::newRow("kept in its own pixels, as on Wayland") << FormSize * 2 << FormSize;
    QTest::newRow("another size, from the window manager") << QSize(1000, 700) << QSize(500, 350);
}

// Where the platform already gives the window another size than its old one in device pixels,
// the window keeps what it is given.
void TestLogicalSize::sizeGivenAtTheMoveStands()
{
    QFETCH(QSize, deviceSize);
    QFETCH(QSize, size);
    QPlatformWindow *native = window->windowHandle()->handle();
    // Told to Qt only with the move itself.
    native->setGeometry(QRect(native->geometry().topLeft(), deviceSize));
    MoveTo("R");
    QTest::qWait(ResizeWouldComeWithinMs); // nothing is to change: no signal to wait for
    QCOMPARE(window->size(), size);
    QCOMPARE(DeviceSize(), deviceSize);
}

QTEST_MAIN(TestLogicalSize)
#include "tst_logicalsize.moc"
