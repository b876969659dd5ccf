#include "inputhold.h"
#include "linklabel.h"
#include "pause.h"
#include "queuedinput.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QTimer>

// The credit line follows its address once for each gesture: a click that ends on it, a double
// click, a screen reader's click made of a synthesized click and the link's press action.
class TestLinkLabel : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void oneGestureFollowsOnce_data();
    void oneGestureFollowsOnce();
    void clickAndPressApartFollowTwice();
    void gestureHeldDuringRunFollowsOnceAfter();

  private:
    void Mouse(QEvent::Type type, QPoint at);
    void Do(const QString &step);

    std::unique_ptr<QWidget> window;
    LinkLabel *link = nullptr;
};

void TestLinkLabel::init()
{
    window = std::make_unique<QWidget>();
    window->resize(300, 100);
    link = new LinkLabel(window.get());
    link->SetPressTurn(platform::AfterRun); // as the window has it
    link->setText("Credit line");
    link->setGeometry(0, 80, 300, 20);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestLinkLabel::cleanup()
{
    window.reset();
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(-1);
}

void TestLinkLabel::Mouse(QEvent::Type type, QPoint at)
{
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, at, link->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(link, &event);
}

// One step of a gesture: "click", "press outside" (pressed on the line, let go off it),
// "double click" (as the window system reports one: its second press is a double click), or
// "action" (assistive technology's press of the link).
void TestLinkLabel::Do(const QString &step)
{
    const QPoint on = link->rect().center();
    if (step == "action") {
        QAccessibleInterface *access = QAccessible::queryAccessibleInterface(link);
        QVERIFY(access && access->actionInterface());
        access->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        return;
    }
    Mouse(QEvent::MouseButtonPress, on);
    if (step == "release outside") {
        Mouse(QEvent::MouseButtonRelease, on + QPoint(0, -30));
        return;
    }
    Mouse(QEvent::MouseButtonRelease, on);
    if (step == "double click") {
        Mouse(QEvent::MouseButtonDblClick, on);
        Mouse(QEvent::MouseButtonRelease, on);
    }
}

void TestLinkLabel::oneGestureFollowsOnce_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("followed");
    QTest::newRow("a click") << QStringList{"click"} << 1;
    QTest::newRow("pressed on the line, let go off it") << QStringList{"release outside"} << 0;
    QTest::newRow("a double click") << QStringList{"double click"} << 1;
    QTest::newRow("two clicks") << QStringList{"click", "click"} << 2;
    QTest::newRow("two presses of the action") << QStringList{"action", "action"} << 2;
    QTest::newRow("a screen reader's click, then its press") << QStringList{"click", "action"} << 1;
    QTest::newRow("a screen reader's press, then its click") << QStringList{"action", "click"} << 1;
    QTest::newRow("a screen reader's double click and press")
        << QStringList{"double click", "action"} << 1;
}

void TestLinkLabel::oneGestureFollowsOnce()
{
    QFETCH(QStringList, steps);
    QFETCH(int, followed);
    QSignalSpy clicked(link, &LinkLabel::clicked);
    for (const QString &step : steps)
        Do(step);
    QCOMPARE(clicked.count(), followed);
}

// A click and a press a double click's time apart are two gestures: the time between them is
// what is tested.
void TestLinkLabel::clickAndPressApartFollowTwice()
{
    constexpr int DoubleClickMs = 50;
    constexpr int ApartMs = 2 * DoubleClickMs;
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(DoubleClickMs);
    QSignalSpy clicked(link, &LinkLabel::clicked);
    Do("click");
    QTest::qWait(ApartMs);
    Do("action");
    QCOMPARE(clicked.count(), 2);
}

// Held by a run, the click and the press reach the line together, after it: still one gesture.
void TestLinkLabel::gestureHeldDuringRunFollowsOnceAfter()
{
    QSignalSpy clicked(link, &LinkLabel::clicked);
    platform::RunHoldingInput(*window, [this] {
        QTimer::singleShot(10, link, [this] {
            queuedinput::Click(link);
            Do("action");
        });
        platform::Sleep(100);
    });
    QCOMPARE(clicked.count(), 0);
    QTRY_VERIFY(!platform::InputHeld());
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(TestLinkLabel)
#include "tst_linklabel.moc"
