#include "inputhold.h"
#include "pause.h"
#include "queuedinput.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <malloc.h>

// A run holds the user's input until it ends, in order, across runs that held input starts;
// a close goes through at once and drops what is held; a run never nests in another.
class TestInputHold : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void clickWaitsForTheRun();
    void heldInputWaitsAMomentAfterTheRun();
    void keysKeepTheirOrder();
    void clicksKeepTheirPlaces();
    void heldClickStartsRunThatHoldsTheRest();
    void callDuringRunRunsAfterIt();
    void callDuringRunKeepsItsPlaceAmongInput();
    void callForOwnerGoneIsDropped();
    void closeGoesThroughAndDropsHeldInput();
    void closeAsRunEndsDropsWhatItHeld();
    void menuClosingDropsNothing();
    void screenReaderTakesKeysFirst_data();
    void screenReaderTakesKeysFirst();
    void directEventsPass();
    void timedInputKeepsItsMeaning_data();
    void timedInputKeepsItsMeaning();
    void wheelWaitsForTheRun();
    void shortcutWaitsItsTurn();
    void inputDuringHandOnWaitsBehindIt();
    void inputInAHandedOnLoopWaitsBehindIt();
    void keyHeldBeforeQtComesBackFirst_data();
    void keyHeldBeforeQtComesBackFirst();
    void floodHandedOnInOrder();

  private:
    // Runs `during` 10 ms into a run of one pause, from within the pause.
    void Run(const std::function<void()> &during, int pauseMs = 150);

    std::unique_ptr<QWidget> window;
    QPushButton *button = nullptr;
    QLineEdit *edit = nullptr;
    QStringList log;
};

void TestInputHold::init()
{
    log.clear();
    window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(window.get());
    button = new QPushButton("Press", window.get());
    button->setFocusPolicy(Qt::NoFocus); // keys go on to the edit after a click
    edit = new QLineEdit(window.get());
    layout->addWidget(button);
    layout->addWidget(edit);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    edit->setFocus();
}

void TestInputHold::cleanup()
{
    window.reset();
}

void TestInputHold::Run(const std::function<void()> &during, int pauseMs)
{
    platform::RunHoldingInput(*window, [&] {
        log << "run";
        QTimer::singleShot(10, window.get(), during);
        platform::Sleep(pauseMs);
        log << "end " + edit->text();
    });
}

void TestInputHold::clickWaitsForTheRun()
{
    QSignalSpy clicks(button, &QPushButton::clicked);
    Run([this] { queuedinput::Click(button); });
    QCOMPARE(clicks.count(), 0);
    QTRY_COMPARE(clicks.count(), 1);
}

// A screen reader takes what the run said last a moment after it ends, and a run that held
// input starts at once would speak over it.
void TestInputHold::heldInputWaitsAMomentAfterTheRun()
{
    QElapsedTimer sinceRunEnded;
    qint64 clickedAfterMs = -1;
    connect(button, &QPushButton::clicked, this, [&] { clickedAfterMs = sinceRunEnded.elapsed(); });
    Run([this] { queuedinput::Click(button); });
    sinceRunEnded.start();
    QTRY_VERIFY(clickedAfterMs >= 0);
    QVERIFY2(clickedAfterMs >= 150,
             qPrintable(QString("handed on %1 ms after the run").arg(clickedAfterMs)));
}

void TestInputHold::keysKeepTheirOrder()
{
    Run([this] {
        queuedinput::Key(edit, Qt::Key_A, "a");
        queuedinput::Key(edit, Qt::Key_B, "b");
        queuedinput::Key(edit, Qt::Key_C, "c");
    });
    QCOMPARE(log, QStringList({"run", "end "}));
    QTRY_COMPARE(edit->text(), QString("abc"));
}

// Qt's pointer events share their point with the device: a held click must not take the
// place of the pointer events that came after it.
void TestInputHold::clicksKeepTheirPlaces()
{
    QSignalSpy clicks(button, &QPushButton::clicked);
    Run([this] {
        queuedinput::Click(button);
        queuedinput::Click(window.get(), QPoint(1, 1));
        queuedinput::Click(button);
        queuedinput::Click(window.get(), QPoint(1, 1));
    });
    QTRY_COMPARE(clicks.count(), 2);
    QTRY_VERIFY(!platform::InputHeld()); // all of it handed on: no click is still to come
    QCOMPARE(clicks.count(), 2);
}

// The click, replayed, starts a second run while the keys typed after it are still queued:
// they must wait for that run too.
void TestInputHold::heldClickStartsRunThatHoldsTheRest()
{
    connect(button, &QPushButton::clicked, this, [this] { Run([] {}); });
    Run([this] {
        queuedinput::Click(button);
        queuedinput::Key(edit, Qt::Key_X, "x");
    });
    QTRY_COMPARE(edit->text(), QString("x"));
    QCOMPARE(log, QStringList({"run", "end ", "run", "end "}));
}

void TestInputHold::callDuringRunRunsAfterIt()
{
    Run([this] { platform::RunHoldingInput(*window, [this] { log << "second"; }); });
    QCOMPARE(log, QStringList({"run", "end "}));
    QTRY_COMPARE(log, QStringList({"run", "end ", "second"}));
}

void TestInputHold::callDuringRunKeepsItsPlaceAmongInput()
{
    // Queued input reaches the hold when the window system's queue is next served.
    Run([this] {
        queuedinput::Key(edit, Qt::Key_A, "a");
        QTimer::singleShot(20, window.get(), [this] {
            platform::RunHoldingInput(*window, [this] { log << "second " + edit->text(); });
            queuedinput::Key(edit, Qt::Key_B, "b");
        });
    });
    QTRY_COMPARE(edit->text(), QString("ab"));
    QCOMPARE(log, QStringList({"run", "end ", "second a"}));
}

void TestInputHold::callForOwnerGoneIsDropped()
{
    auto owner = std::make_unique<QObject>();
    Run([&] {
        platform::RunHoldingInput(*owner, [this] { log << "second"; });
        owner.reset();
    });
    QTRY_VERIFY(!platform::InputHeld());
    QCOMPARE(log, QStringList({"run", "end "}));
}

// A closed window must not take the clicks and keys made before the close, nor start a run.
void TestInputHold::closeGoesThroughAndDropsHeldInput()
{
    QSignalSpy clicks(button, &QPushButton::clicked);
    Run([this] {
        queuedinput::Click(button);
        queuedinput::Key(edit, Qt::Key_A, "a");
        platform::RunHoldingInput(*window, [this] { log << "second"; });
        queuedinput::Close(window.get());
        QTimer::singleShot(20, window.get(),
                           [this] { log << "visible " + QString::number(window->isVisible()); });
        queuedinput::Key(edit, Qt::Key_B, "b");
    });
    QTRY_VERIFY(!platform::InputHeld());
    QCOMPARE(log, QStringList({"run", "visible 0", "end "}));
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(edit->text(), QString());
}

// The run has ended and what it held waits to be handed on when the close arrives: the close
// still drops it, the click and the call for the link alike.
void TestInputHold::closeAsRunEndsDropsWhatItHeld()
{
    QSignalSpy clicks(button, &QPushButton::clicked);
    platform::RunHoldingInput(*window, [this] {
        QTimer::singleShot(10, window.get(), [this] {
            queuedinput::Click(button);
            platform::AfterRun(*window, [this] { log << "after"; });
        });
        platform::Sleep(100);
        queuedinput::Close(window.get());
    });
    QTRY_VERIFY(!platform::InputHeld());
    QVERIFY(!window->isVisible());
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(log, QStringList());
}

// A context menu's window closes as the menu goes away: that is no close of the program, and
// what was held before and after it still arrives.
void TestInputHold::menuClosingDropsNothing()
{
    QSignalSpy clicks(button, &QPushButton::clicked);
    QMenu menu(window.get());
    menu.addAction("Item");
    Run([&] {
        queuedinput::Click(button); // held before the menu opens
        QTimer::singleShot(20, &menu, [&] { menu.popup(window->mapToGlobal(QPoint(5, 5))); });
        QTimer::singleShot(40, &menu, [&] {
            menu.close();
            queuedinput::Key(edit, Qt::Key_A, "a");
        });
    });
    QTRY_VERIFY(!platform::InputHeld());
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(edit->text(), QString("a"));
}

namespace {

// Takes keys as a screen reader's bridge does, through a filter on the application: each key
// the window system delivers goes to the screen reader first; what it does not want comes
// back a moment later, posted to the same window.
class ScreenReaderBridge : public QObject
{
  public:
    explicit ScreenReaderBridge(QStringList &log) : log(log) {}

  protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (!event->spontaneous() || event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        log << "reader " + key->text();
        if (key->key() == Qt::Key_Enter) // the screen reader's own command
            return true;
        auto *back = new QKeyEvent(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
        QTimer::singleShot(5, receiver,
                           [receiver, back] { QCoreApplication::postEvent(receiver, back); });
        return true;
    }

  private:
    QStringList &log;
};

} // namespace

// Whichever filter came first, the screen reader hears each key during the run, keeps its
// own, and the program gets the rest after the run, once and in order.
void TestInputHold::screenReaderTakesKeysFirst_data()
{
    QTest::addColumn<bool>("readerFirst");
    QTest::newRow("bridge listening since before the run") << false;
    QTest::newRow("bridge starts listening during the run") << true;
}

void TestInputHold::screenReaderTakesKeysFirst()
{
    QFETCH(bool, readerFirst);
    ScreenReaderBridge bridge(log);
    if (!readerFirst)
        qApp->installEventFilter(&bridge);
    Run([&] {
        if (readerFirst)
            qApp->installEventFilter(&bridge);
        queuedinput::Key(edit, Qt::Key_A, "a");
        queuedinput::Key(edit, Qt::Key_Enter, "\r");
        queuedinput::Key(edit, Qt::Key_B, "b");
    });
    QTRY_VERIFY(!platform::InputHeld());
    QCOMPARE(log, QStringList({"run", "reader a", "reader \r", "reader b", "end "}));
    QCOMPARE(edit->text(), QString("ab"));
}

// Events sent to a widget itself are the program's own doing, not held input.
void TestInputHold::directEventsPass()
{
    Run([this] { QTest::keyClicks(edit, "ab"); });
    QCOMPARE(log, QStringList({"run", "end ab"}));
}

namespace {

// The times between the steps are the input: each step on its own turn of the event loop, as
// the window system sends them; a while after a double click, as a person clicks again later.
constexpr int StepsApartMs = 5;
int TripleClickTimeMs()
{
    return 3 * QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

// Steps made one after another during a run, or at rest: "click" on the edit's first word,
// "click twice" there at once, "wait" (a triple click's time), "key" (a Z typed).
void Make(QLineEdit *edit, const QStringList &steps)
{
    const QPoint onFirstWord(edit->fontMetrics().horizontalAdvance("on"), edit->height() / 2);
    for (const QString &step : steps) {
        if (step == "click")
            queuedinput::Click(edit, onFirstWord);
        else if (step == "click twice") { // within the same millisecond, most often
            queuedinput::Click(edit, onFirstWord);
            queuedinput::Click(edit, onFirstWord);
        } else if (step == "wait")
            QTest::qWait(TripleClickTimeMs());
        else
            queuedinput::Key(edit, Qt::Key_Z, "Z");
        QTest::qWait(StepsApartMs);
    }
}

} // namespace

// What the time between clicks means stays what it meant: two clicks close together are a
// double click, which selects a word; a third click a while later only places the cursor,
// where in a burst it would be a triple click, which selects the whole line.
void TestInputHold::timedInputKeepsItsMeaning_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("double click, then a key: the word replaced")
        << QStringList{"click", "click", "key"};
    QTest::newRow("double click at once, then a key: the word replaced")
        << QStringList{"click twice", "key"};
    QTest::newRow("double click, a click a while later, then a key: typed at the cursor")
        << QStringList{"click", "click", "wait", "click", "key"};
    QTest::newRow("three clicks close together, then a key: the line replaced")
        << QStringList{"click", "click", "click", "key"};
}

void TestInputHold::timedInputKeepsItsMeaning()
{
    QFETCH(QStringList, steps);
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(100);
    edit->setText("one two");
    Make(edit, steps);
    QTRY_VERIFY(!platform::InputHeld());
    const QString atRest = edit->text();
    edit->setText("one two");
    edit->deselect();
    QTest::qWait(TripleClickTimeMs()); // the clicks at rest are no part of the held ones
    Run([&] { Make(edit, steps); }, 50);
    QCOMPARE(log, QStringList({"run", "end one two"}));
    QVERIFY2(!edit->hasSelectedText(), "a click selected during the run");
    QTRY_VERIFY(!platform::InputHeld());
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(-1);
    QCOMPARE(edit->text(), atRest);
}

void TestInputHold::wheelWaitsForTheRun()
{
    auto *memo = new QPlainTextEdit(window.get());
    memo->setPlainText(QString("line\n").repeated(200));
    window->layout()->addWidget(memo);
    QTRY_VERIFY(memo->verticalScrollBar()->maximum() > 0);
    Run([&] {
        queuedinput::Wheel(memo);
        QTimer::singleShot(20, memo,
                           [&] { log << QString::number(memo->verticalScrollBar()->value()); });
    });
    QCOMPARE(log, QStringList({"run", "0", "end "}));
    QTRY_VERIFY(memo->verticalScrollBar()->value() > 0);
}

// A shortcut is the key that makes it, held with the keys typed before it and acting after
// them.
void TestInputHold::shortcutWaitsItsTurn()
{
    QShortcut shortcut(QKeySequence(Qt::Key_F5), window.get());
    connect(&shortcut, &QShortcut::activated, this, [this] { log << "shortcut " + edit->text(); });
    Run([this] {
        queuedinput::Key(edit, Qt::Key_A, "a");
        queuedinput::Key(edit, Qt::Key_F5, QString());
        queuedinput::Key(edit, Qt::Key_B, "b");
    });
    QTRY_COMPARE(edit->text(), QString("ab"));
    QCOMPARE(log, QStringList({"run", "end ", "shortcut a"}));
}

// Typed while the run's keys are still being handed on, a key comes after them all.
void TestInputHold::inputDuringHandOnWaitsBehindIt()
{
    Run([this] {
        queuedinput::Key(edit, Qt::Key_A, "a");
        QTimer::singleShot(100, edit, [this] { queuedinput::Key(edit, Qt::Key_B, "b"); });
    });
    QTRY_COMPARE(edit->text(), QString("a"));
    queuedinput::Key(edit, Qt::Key_C, "c");
    QTRY_COMPARE(edit->text(), QString("abc"));
}

// A held click whose handling waits in a loop of its own, as a menu or a drag does, hands on
// what follows it from there; a key typed meanwhile comes after what is still held.
void TestInputHold::inputInAHandedOnLoopWaitsBehindIt()
{
    constexpr int LoopMs = 600;
    constexpr int HeldKeyAfterMs = 200;
    constexpr int TypedInLoopAfterMs = 50;
    connect(button, &QPushButton::clicked, this, [this] {
        QEventLoop loop;
        QTimer::singleShot(TypedInLoopAfterMs, edit,
                           [this] { queuedinput::Key(edit, Qt::Key_B, "b"); });
        QTimer::singleShot(LoopMs, &loop, &QEventLoop::quit);
        loop.exec();
    });
    Run(
        [this] {
            queuedinput::Click(button);
            QTimer::singleShot(HeldKeyAfterMs, edit,
                               [this] { queuedinput::Key(edit, Qt::Key_A, "a"); });
        },
        2 * HeldKeyAfterMs);
    QTRY_VERIFY_WITH_TIMEOUT(!platform::InputHeld(), 5000);
    QCOMPARE(edit->text(), QString("ab"));
}

void TestInputHold::keyHeldBeforeQtComesBackFirst_data()
{
    QTest::addColumn<bool>("comesBack");
    QTest::addColumn<QString>("clickSees");
    QTest::newRow("the key comes back: the click after it sees it typed") << true << "a";
    QTest::newRow("the key never comes back: the click comes all the same") << false << "";
}

// A key held before Qt has it, as on X11, is handed on through the window system and reaches
// the program again a moment later: a click made after it must wait until it has.
void TestInputHold::keyHeldBeforeQtComesBackFirst()
{
    QFETCH(bool, comesBack);
    QFETCH(QString, clickSees);
    constexpr int RoundTripMs = 50;
    constexpr quint32 KeyA = 38;
    const ulong madeAt = queuedinput::Now();
    QString seen = "no click";
    connect(button, &QPushButton::clicked, this, [&] { seen = edit->text(); });
    Run([&] {
        platform::HoldKey(madeAt, KeyA, true, [&] {
            if (!comesBack)
                return;
            QTimer::singleShot(RoundTripMs, edit, [this, madeAt] {
                queuedinput::Key(edit, Qt::Key_A, "a", madeAt);
                platform::HeldKeyIsBack();
            });
        });
        platform::HoldKey(madeAt, KeyA, false, [] { platform::HeldKeyIsBack(); });
        queuedinput::Click(button);
    });
    QTRY_COMPARE_WITH_TIMEOUT(seen, clickSees, 5000);
}

namespace {

// The heap in use, in bytes; 0 where the sanitizers' allocator keeps it.
qint64 HeapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return 0;
#else
    return qint64(mallinfo2().uordblks);
#endif
}

} // namespace

namespace {

// What a widget is typed, and nothing else: an editor's own work would grow with its text.
class Typed : public QWidget
{
  public:
    explicit Typed(QWidget *parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }
    QString text;

  protected:
    void keyPressEvent(QKeyEvent *event) override { text += event->text(); }
};

} // namespace

// However much is held, all of it is handed on, in order, and nothing of the hold is kept
// after: the heap grows no more than when the same keys are typed at rest.
void TestInputHold::floodHandedOnInOrder()
{
    constexpr int Keys = 10000;
    constexpr qint64 KeptAfterMost = 256 << 10; // the held keys themselves take some 5 MB
    auto *typed = new Typed(window.get());
    window->layout()->addWidget(typed);
    typed->setFocus();
    QString flood;
    for (int i = 0; i < Keys; ++i)
        flood += QChar('a' + i % 26);
    const auto type = [&] {
        for (const QChar letter : flood)
            queuedinput::Key(typed, Qt::Key_A + (letter.unicode() - 'a'), letter);
    };
    qint64 before = HeapInUse();
    type();
    QTRY_COMPARE(typed->text, flood);
    const qint64 grownAtRest = HeapInUse() - before;

    typed->text.clear();
    typed->text.squeeze();
    before = HeapInUse();
    Run(type);
    QTRY_VERIFY_WITH_TIMEOUT(!platform::InputHeld(), 30000);
    QCOMPARE(typed->text, flood);
    const qint64 grownHeld = HeapInUse() - before;
    QVERIFY2(grownHeld - grownAtRest < KeptAfterMost,
             qPrintable(QString("%1 bytes more in use than at rest").arg(grownHeld - grownAtRest)));
}

QTEST_MAIN(TestInputHold)
#include "tst_inputhold.moc"
