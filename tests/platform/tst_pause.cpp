/*
 * Runs platform::Sleep against a shown window with a button and a line edit, which init() makes
 * anew before each test. Where something has to happen during the pause, a timer set beforehand
 * fires 10 ms into its 150 ms, since the test function itself is held until Sleep returns.
 */
#include "paintcounter.h"
#include "pause.h"
#include "queuedinput.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

// The pause holds the drawing without freezing the window: input waits, in order, until it
// ends; timers and painting go on.
class TestPause : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void lastsAtLeastItsTime();
    void inputWaitsUntilTheEnd();
    void keysKeepTheirOrder();
    void paintingGoesOn();

  private:
    // Owns the button and the edit through Qt's parent link. Replacing it in init() deletes them,
    // so the two pointers below are good for one test only.
    std::unique_ptr<QWidget> window;
    QPushButton *button = nullptr;
    QLineEdit *edit = nullptr;
};

void TestPause::init()
{
    window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(window.get());
    button = new QPushButton("Press", window.get());
    edit = new QLineEdit(window.get());
    layout->addWidget(button);
    layout->addWidget(edit);
    window->show();
    // The window must be active, not merely shown, for the edit to hold the keyboard focus.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TestPause::lastsAtLeastItsTime()
{
    QElapsedTimer clock;
    clock.start();
    platform::Sleep(120);
    QVERIFY(clock.elapsed() >= 120);
}

void TestPause::inputWaitsUntilTheEnd()
{
    QSignalSpy clicks(button, &QPushButton::clicked);
    QTimer::singleShot(10, this, [this] { queuedinput::Click(button); });
    platform::Sleep(150);
    // No event loop runs between the end of the pause and this check, so the click is still
    // waiting. QTRY_COMPARE then runs the loop, which delivers it.
    QCOMPARE(clicks.count(), 0);
    QTRY_COMPARE(clicks.count(), 1);
}

void TestPause::keysKeepTheirOrder()
{
    edit->setFocus();
    QTimer::singleShot(10, this, [this] {
        queuedinput::Key(edit, Qt::Key_A, "a");
        queuedinput::Key(edit, Qt::Key_B, "b");
        queuedinput::Key(edit, Qt::Key_C, "c");
    });
    platform::Sleep(150);
    QCOMPARE(edit->text(), QString());
    QTRY_COMPARE(edit->text(), QString("abc"));
}

void TestPause::paintingGoesOn()
{
    PaintCounter counter;
    // Paints still due from showing the window are done before the counter is installed, so they
    // can't be counted as painting during the pause.
    QCoreApplication::processEvents();
    button->installEventFilter(&counter);
    QTimer::singleShot(10, this, [this] { button->update(); });
    platform::Sleep(150);
    QVERIFY(counter.paints > 0);
}

QTEST_MAIN(TestPause)
#include "tst_pause.moc"
