// Another program's text that comes late or never, on a real X display: a drop made during a
// run waits for the run's end, in order with the rest of the input, and a source or clipboard
// owner that is slow to answer costs one wait at most, never a state of a run. The source is
// tests/e2e/slowsource, which says each time it is asked for its data, and when it dropped.

#include "buildsettings.h"
#include "session.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

using namespace screenprobe;

namespace {

using e2e::InMemo;
const QPoint SourceCentre(75, 50);
constexpr int ClipboardTimeoutMs = 5000; // Qt's own, on X11

} // namespace

class TestSlowSource : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void dropDuringRunLandsAfterIt_data();
    void dropDuringRunLandsAfterIt();
    void silentClipboardCostsOneWait_data();
    void silentClipboardCostsOneWait();

  private:
    void StartSource(const QStringList &arguments);
    QList<qint64> Asks(); // when the source was asked for its data, ms since the epoch
    bool Dropped();       // whether the source has told the program of its drop
    QString MemoText();

    std::unique_ptr<e2e::Session> session;
    Probe *probe = nullptr;
    QProcess source;
    QByteArray sourceOutput;
};

void TestSlowSource::init()
{
    session = std::make_unique<e2e::Session>();
    QVERIFY(session->Ready());
    probe = &session->probe;
    QVERIFY(session->Start());
    probe->Click(InMemo);
}

void TestSlowSource::cleanup()
{
    session->program.Kill();
    if (source.state() != QProcess::NotRunning) {
        source.kill();
        source.waitForFinished();
    }
    sourceOutput.clear();
    probe = nullptr;
    session.reset();
}

void TestSlowSource::StartSource(const QStringList &arguments)
{
    source.setProcessEnvironment(ProgramEnvironment(session->display.Name()));
    source.start(PENTARC_SLOW_SOURCE, arguments);
    QVERIFY(source.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT((sourceOutput += source.readAllStandardOutput()).contains("ready"),
                             10000);
}

QList<qint64> TestSlowSource::Asks()
{
    sourceOutput += source.readAllStandardOutput();
    QList<qint64> asks;
    for (const QByteArray &line : sourceOutput.split('\n'))
        if (line.startsWith("asked "))
            asks.append(line.mid(6).toLongLong());
    return asks;
}

bool TestSlowSource::Dropped()
{
    sourceOutput += source.readAllStandardOutput();
    return sourceOutput.split('\n').contains("dropped");
}

// Read back through the clipboard, which the program then owns: empty until it has copied.
QString TestSlowSource::MemoText()
{
    probe->PressKeys({"Control_L", "a"});
    probe->PressKeys({"Control_L", "c"});
    return e2e::Clipboard(session->display.Name());
}

void TestSlowSource::dropDuringRunLandsAfterIt_data()
{
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<QString>("expected");
    QTest::newRow("source answers at once") << 0 << "akdroppedj";
    QTest::newRow("source answers 2 s late") << 2000 << "akdroppedj";
    QTest::newRow("source never answers") << -1 << "akj";
}

// The memo holds "a" alone, and so a click below it puts the cursor at its end; during a run a
// key is typed there, text is dropped there and another key typed: all three come after the
// run, in that order, and the run keeps its pace. The source is asked once, answer or not.
void TestSlowSource::dropDuringRunLandsAfterIt()
{
    QFETCH(int, delayMs);
    QFETCH(QString, expected);
    StartSource({"dropped", QString::number(delayMs)});
    Probe sourceWindow(session->display.Name());
    QTRY_VERIFY_WITH_TIMEOUT(sourceWindow.FindWindow("Drag source"), 10000);
    probe->PressKeys({"Control_L", "a"});
    probe->PressKeys({"a"});

    // The keys and the drop are made from within the watch, so that it sees a state stretched by
    // the drop: a key as the first ring shows, the drop 2.5 s into the run, then another key.
    qint64 finishedAt = 0;
    const QList<Transition> seen = probe->ClickButtonAndWatch(15000, 1500, [&](int state) {
        if (state == 1) {
            probe->Click(InMemo);
            probe->PressKeys({"k"});
        } else if (state == 3) {
            probe->Drag(sourceWindow.ClientOrigin() + SourceCentre, probe->ClientOrigin() + InMemo);
            // The key comes after the drop: the source has it from the button's release.
            QTRY_VERIFY_WITH_TIMEOUT(Dropped(), 5000);
            probe->PressKeys({"j"});
        } else if (state == Finished) {
            finishedAt = QDateTime::currentMSecsSinceEpoch();
        }
    });
    QCOMPARE(States(seen).last(), Finished);
    e2e::VerifySecondApart(seen, 2);

    // The last key is typed once the drop is over, answered or given up on.
    QTRY_COMPARE_WITH_TIMEOUT(MemoText(), expected, qMax(delayMs, ClipboardTimeoutMs) + 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!Asks().isEmpty(), 5000); // its word may still be on its way
    const QList<qint64> asks = Asks();
    QCOMPARE(asks.size(), 1);
    qInfo("source asked %lld ms after the run's end", asks[0] - finishedAt);
    QVERIFY2(asks[0] > finishedAt,
             qPrintable(QString("asked %1 ms before the run's end").arg(finishedAt - asks[0])));
}

void TestSlowSource::silentClipboardCostsOneWait_data()
{
    QTest::addColumn<bool>("close");
    QTest::newRow("a run asked for meanwhile") << false;
    QTest::newRow("a close asked for meanwhile") << true;
}

// Ctrl+V with a clipboard owner that never answers: the window waits Qt's timeout once, asking
// the owner once; a run clicked for meanwhile then starts and keeps its pace, and a close
// asked for meanwhile ends the program as soon as the wait is over.
void TestSlowSource::silentClipboardCostsOneWait()
{
    QFETCH(bool, close);
    StartSource({"--clipboard", "xyzzy", "-1"});

    QElapsedTimer sincePaste;
    sincePaste.start();
    probe->PressKeys({"Control_L", "v"});
    QTRY_COMPARE_WITH_TIMEOUT(Asks().size(), qsizetype(1),
                              5000); // the window now waits for the owner
    if (close) {
        probe->RequestClose();
        session->program.ExitsCleanly(3 * ClipboardTimeoutMs);
        qInfo("exited %lld ms after the paste", sincePaste.elapsed());
        QVERIFY2(sincePaste.elapsed() < ClipboardTimeoutMs + 1000,
                 qPrintable(QString("exited %1 ms after the paste").arg(sincePaste.elapsed())));
    } else {
        probe->ClickButton();
        double firstStateMs = -1;
        const QList<Transition> seen =
            probe->Watch(3 * ClipboardTimeoutMs + 12000, 1500, [&](int state) {
                if (state == 1 && firstStateMs < 0)
                    firstStateMs = double(sincePaste.elapsed());
            });
        QCOMPARE(States(seen).last(), Finished);
        qInfo("run started %.0f ms after the paste", firstStateMs);
        QVERIFY2(firstStateMs > 0 && firstStateMs < ClipboardTimeoutMs + 1000,
                 qPrintable(QString("run started %1 ms after the paste").arg(firstStateMs)));
        e2e::VerifySecondApart(seen, 3); // from the blue ring's first follower
    }
    QCOMPARE(Asks().size(), 1);
}

QTEST_GUILESS_MAIN(TestSlowSource)
#include "tst_e2e_slowsource.moc"
