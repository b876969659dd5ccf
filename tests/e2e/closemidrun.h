#pragma once

#include "screenprobe.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <functional>

// How soon a closed program must have exited: half a second, or, where the sanitizers look for
// leaks at exit (with the slow unwinder), one and a half. Either is well before the
// 5.5 s a run has left when the close comes.
#ifdef PENTARC_SANITIZED
constexpr qint64 ExitWithinMs = 1500;
#else
constexpr qint64 ExitWithinMs = 500;
#endif

// Starts a run, clicks three more times while it draws, and 2.5 s into it asks the window to
// close as `close` does: the program must exit cleanly at once, without finishing the run or
// starting the held ones. Check QTest::currentTestFailed() after it.
inline void CloseMidRunWithClicksHeld(screenprobe::Probe &probe, QProcess &program,
                                      const std::function<void()> &close)
{
    probe.ClickButton();
    QTRY_COMPARE_WITH_TIMEOUT(probe.State(), 1, 5000);
    for (int i = 0; i < 3; ++i)
        probe.ClickButton();
    QTest::qWait(2500);
    QCOMPARE(program.state(), QProcess::Running);

    QElapsedTimer clock;
    clock.start();
    close();
    QVERIFY(program.waitForFinished(5000));
    QVERIFY2(clock.elapsed() < ExitWithinMs,
             qPrintable(QString("exited after %1 ms").arg(clock.elapsed())));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}
