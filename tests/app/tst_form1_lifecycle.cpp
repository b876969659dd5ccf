// The window with its real one-second pauses: what a run does to closing and to the input
// made during it. Run one case a process: after a close the application has quit.

#include "pause.h"
#include "queuedinput.h"
#include "u_pentarc.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Held input is handed on a moment after a run ends: a held click that the close let through
// would have started its run within this.
constexpr int HeldRunStartsWithinMs = 500;

} // namespace

class TestForm1Lifecycle : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void closeDuringRunEndsIt();
    void inputDuringRunArrivesAfterInOrder();

  private:
    template <typename T> T *Control(const char *name) const
    {
        return window->findChild<T *>(name);
    }

    std::unique_ptr<TForm1> window;
};

void TestForm1Lifecycle::init()
{
    window = std::make_unique<TForm1>(platform::Sleep);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TestForm1Lifecycle::cleanup()
{
    window.reset();
}

// Closed 1.5 s into a run with clicks held, the window closes and the program's loop ends
// without waiting out the 6.5 s of pauses left; the held clicks start nothing.
void TestForm1Lifecycle::closeDuringRunEndsIt()
{
    auto *button = Control<QPushButton>("Button1");
    QSignalSpy runs(button, &QPushButton::clicked);
    QElapsedTimer clock;
    QTimer::singleShot(0, button, [&] {
        clock.start();
        QTimer::singleShot(300, button, [button] {
            for (int i = 0; i < 3; ++i)
                queuedinput::Click(button);
        });
        QTimer::singleShot(1500, window.get(), [this] { queuedinput::Close(window.get()); });
        QTest::mouseClick(button, Qt::LeftButton);
    });
    QCoreApplication::exec(); // as the program runs: quits when its last window closes
    const qint64 elapsed = clock.elapsed();

    QVERIFY(!window->isVisible());
    QVERIFY2(elapsed < 5000, qPrintable(QString("the run went on for %1 ms").arg(elapsed)));
    QTest::qWait(HeldRunStartsWithinMs);
    QCOMPARE(runs.count(), 1);
}

// A click into the memo, typing, then a click on the button, all made during a run: after it
// the memo has the text, and the second run starts only once the text is in.
void TestForm1Lifecycle::inputDuringRunArrivesAfterInOrder()
{
    auto *button = Control<QPushButton>("Button1");
    auto *memo = Control<QPlainTextEdit>("Memo1");
    const QString text = memo->toPlainText();
    QStringList memoAtEachRun;
    connect(button, &QPushButton::clicked, this,
            [&] { memoAtEachRun << memo->toPlainText().left(3); });
    QTimer::singleShot(300, memo, [memo, button] {
        queuedinput::Click(memo, QPoint(5, 5));
        queuedinput::Key(memo, Qt::Key_X, "x");
        queuedinput::Key(memo, Qt::Key_Y, "y");
        queuedinput::Click(button);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(memo->toPlainText(), text);
    QTRY_COMPARE_WITH_TIMEOUT(memoAtEachRun.size(), 2, 15000);
    QCOMPARE(memoAtEachRun, QStringList({text.left(3), "xy" + text.left(1)}));
}

QTEST_MAIN(TestForm1Lifecycle)
#include "tst_form1_lifecycle.moc"
