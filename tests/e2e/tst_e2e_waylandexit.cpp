// The real program on weston, nested in an X server of the test's own, ends cleanly after
// using the compositor's clipboard and after a storm of input: with exit code 0, nothing
// reported at exit in the sanitized build, and no warning of Qt's for each drag in the memo.
// Each case has a compositor of its own.

#include "program.h"
#include "screenprobe.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

using namespace screenprobe;
using e2e::Program;

class TestWaylandExit : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void cleanExit_data();
    void cleanExit();

  private:
    std::unique_ptr<VirtualDisplay> display;
    std::unique_ptr<Probe> probe;
    Program program;
};

namespace {

const QRect Memo = form::Memo1Geometry;

void Copy(Probe &probe)
{
    probe.Click(Memo.center());
    probe.PressKeys({"Control_L", "a"});
    probe.PressKeys({"Control_L", "c"});
}

void Paste(Probe &probe)
{
    probe.PressKeys({"Control_L", "End"});
    probe.PressKeys({"Control_L", "v"});
}

// Clicks, drags and right clicks in the memo, and keys that select, copy, paste and undo.
// PENTARC_STORM_SEED sets the storm.
void Storm(Probe &probe, int seconds)
{
    if (seconds == 0)
        return;
    // By default a storm that made the memo start drags inside its own drags, 29 in 15 s:
    // a plain drag of selected text does not.
    bool given = false;
    quint32 seed = qEnvironmentVariable("PENTARC_STORM_SEED").toUInt(&given);
    if (!given)
        seed = 2454574001;
    qInfo("storm seed %u: PENTARC_STORM_SEED=%u replays it", seed, seed);
    QRandomGenerator random(seed);
    const QList<QList<QByteArray>> keys = {{"Control_L", "a"}, {"Control_L", "c"},
                                           {"Control_L", "v"}, {"Control_L", "z"},
                                           {"Escape"},         {"x"},
                                           {"Shift_L", "Down"}};
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1000LL * seconds) {
        const QPoint at(random.bounded(Memo.left(), Memo.right()),
                        random.bounded(Memo.top(), Memo.bottom()));
        const int pick = random.bounded(10);
        if (pick < 3)
            probe.Drag(probe.ClientOrigin() + at, probe.ClientOrigin() + Memo.center());
        else if (pick < 5)
            probe.Click(at, random.bounded(1, 4));
        else
            probe.PressKeys(keys[random.bounded(keys.size())]);
        QTest::qWait(random.bounded(5, 40));
    }
    probe.PressKeys({"Escape"});
}

} // namespace

void TestWaylandExit::init()
{
    display = std::make_unique<VirtualDisplay>();
    QVERIFY2(display->Started(), "Xvfb did not start");
    QVERIFY2(display->StartWaylandCompositor(), "weston did not start");
    probe = std::make_unique<Probe>(display->Name());
    QVERIFY(probe->Connected());

    QProcessEnvironment environment = e2e::WaylandEnvironment(*display);
    program.Process().setStandardErrorFile(display->RuntimeFolder() + "/program.log");
    QVERIFY(program.StartInside(environment, *probe, e2e::WaylandOutput));
    // Weston follows the pointer only once it has entered its output window.
    probe->MovePointer({1020, 760});
    probe->MovePointer(probe->ClientOrigin());
}

void TestWaylandExit::cleanup()
{
    program.Kill();
    probe.reset();
    display.reset();
}

void TestWaylandExit::cleanExit_data()
{
    QTest::addColumn<bool>("copy");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<int>("stormSeconds");
    QTest::newRow("after a copy") << true << false << 0;
    QTest::newRow("after a copy and a paste") << true << true << 0;
    QTest::newRow("after a storm") << false << false << 15;
}

void TestWaylandExit::cleanExit()
{
    QFETCH(bool, copy);
    QFETCH(bool, paste);
    QFETCH(int, stormSeconds);
    if (copy)
        Copy(*probe);
    if (paste)
        Paste(*probe);
    Storm(*probe, stormSeconds);
    QTest::qWait(500);
    QCOMPARE(program.Process().state(), QProcess::Running);

    probe->Click(e2e::WaylandCloseButton);
    QVERIFY(program.Process().waitForFinished(10000));
    QFile log(display->RuntimeFolder() + "/program.log");
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray errors = log.readAll();
    const bool reported = errors.contains("Sanitizer") || errors.contains("runtime error");
    if (reported)
        qInfo("%s", errors.constData()); // in full: a failure's message is cut short
    QVERIFY2(!reported, "the sanitizers reported at exit");
    // Qt's word for a drag started inside another, as the memo's moves did during its drags.
    const qsizetype nestedDrags = errors.count("QDragManager::drag in possibly invalid state");
    QVERIFY2(nestedDrags == 0, qPrintable(QString("%1 drags inside drags").arg(nestedDrags)));
    QCOMPARE(program.Process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.Process().exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestWaylandExit)
#include "tst_e2e_waylandexit.moc"
