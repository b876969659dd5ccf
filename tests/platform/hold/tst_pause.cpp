#include "paintcounter.h"
#include "pause.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The pause holds the drawing without freezing the window: timers and painting go on, and a
// program that is quitting is not kept waiting.
class TestPause : public QObject
{
    Q_OBJECT

  private slots:
    void lastsAtLeastItsTime();
    void paintingGoesOn();
    void returnsAtOnceWhenQuitting();
};

void TestPause::lastsAtLeastItsTime()
{
    QElapsedTimer clock;
    clock.start();
    platform::Sleep(120);
    QVERIFY(clock.elapsed() >= 120);
}

void TestPause::paintingGoesOn()
{
    QPushButton button("Press");
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    PaintCounter counter;
    button.installEventFilter(&counter);
    QTimer::singleShot(10, &button, [&button] { button.update(); });
    platform::Sleep(150);
    QVERIFY(counter.paints > 0);
}

// Quitting ends the application's event loop with every loop nested in it: the pause that
// was waiting, and each later one, return at once instead of after their full time.
void TestPause::returnsAtOnceWhenQuitting()
{
    QElapsedTimer clock;
    QTimer::singleShot(0, this, [&clock] {
        clock.start();
        QTimer::singleShot(50, qApp, &QCoreApplication::quit);
        platform::Sleep(60000);
        platform::Sleep(60000);
    });
    QCoreApplication::exec();
    QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed())));
}

QTEST_MAIN(TestPause)
#include "tst_pause.moc"
