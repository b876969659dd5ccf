// Twenty back-to-back runs, started by clicks queued at once, while the window is resized,
// hidden and shown again, and covered by another window.

#include "session.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <X11/Xlib.h>

using namespace screenprobe;

class TestSoak : public QObject
{
    Q_OBJECT

  private slots:
    void twentyRunsUnderDisturbance();
};

namespace {

constexpr int Runs = 20;
constexpr qint64 RunMs = 8000; // eight one-second pauses
// The time between disturbances: several fall in each pause, of every kind in turn.
constexpr int DisturbanceEveryMs = 350;

// One disturbance a step, in turn: resize, hide and show (as minimising and restoring do),
// cover part of the drawing area with another window and uncover it.
void Disturb(Probe &probe, XWindow cover, int step)
{
    Display *display = probe.XDisplay();
    const XWindow window = probe.Window();
    switch (step % 4) {
    case 0: {
        auto *random = QRandomGenerator::global();
        XResizeWindow(display, window, 450 + random->bounded(400), 220 + random->bounded(300));
        break;
    }
    case 1:
        XUnmapWindow(display, window);
        break;
    case 2:
        XMapWindow(display, window);
        XMapRaised(display, cover);
        break;
    default: // 3
        XUnmapWindow(display, cover);
        break;
    }
    probe.Flush();
}

} // namespace

void TestSoak::twentyRunsUnderDisturbance()
{
    e2e::Session session;
    QVERIFY(session.Ready());
    Probe &probe = session.probe;
    e2e::Program &program = session.program;
    program.Process().setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QVERIFY(session.Start());
    QTRY_COMPARE_WITH_TIMEOUT(probe.State(), Blank, 5000);

    // The picture of a calm run, to compare the last one with.
    probe.ClickButton();
    QCOMPARE(probe.Watch(15000).last().state, Finished);
    const QList<unsigned> calm = probe.AreaPixels();

    Display *display = probe.XDisplay();
    XWindowAttributes attributes;
    XGetWindowAttributes(display, probe.Window(), &attributes);
    const XWindow cover = probe.MakeCover();

    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < Runs; ++i)
        probe.ClickButton();
    for (int step = 0; clock.elapsed() < (Runs - 1) * RunMs; ++step) {
        Disturb(probe, cover, step);
        QTest::qWait(DisturbanceEveryMs);
        QVERIFY2(program.Process().state() == QProcess::Running, "the program went down");
    }

    // Back to the first size, shown and uncovered, for the last run to finish in view.
    XUnmapWindow(display, cover);
    XMapWindow(display, probe.Window());
    XResizeWindow(display, probe.Window(), unsigned(attributes.width), unsigned(attributes.height));
    probe.Flush();
    const QList<Transition> end = probe.Watch(int(3 * RunMs));
    QCOMPARE(end.last().state, Finished);
    QVERIFY2(clock.elapsed() > (Runs - 1) * RunMs + 5000,
             qPrintable(QString("all runs over after %1 ms").arg(clock.elapsed())));
    QCOMPARE(program.Process().state(), QProcess::Running);
    QCOMPARE(probe.AreaPixels(), calm);

    XDestroyWindow(display, cover);
    probe.RequestClose();
    program.ExitsCleanly();
}

QTEST_GUILESS_MAIN(TestSoak)
#include "tst_e2e_soak.moc"
