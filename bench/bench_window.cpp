// Measures the real program against the baseline on a real X display: start-up to the first
// painted window, resident memory after one full run, and the timing of a run's screen
// states. Interleaved, and medians over the runs.
//   bench_window PENTARC BASELINE [RUNS]     (under Xvfb: see tools/bench)

#include "screenprobe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace screenprobe;

namespace {

struct Program
{
    QString path;
    QByteArray title;
};

double Median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

long ResidentKiB(qint64 pid)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

struct Sample
{
    double startupMs = 0;
    double rssKiB = 0;
    double firstStateMs = 0;   // pentarc only
    QList<double> intervalsMs; // pentarc only
};

// Starts the program, waits for its window to be painted, runs it once, measures, stops it.
Sample Measure(const Program &program, bool drawing)
{
    Probe probe;
    if (!probe.Connected()) {
        std::fprintf(stderr, "bench_window: no X display\n");
        std::exit(1);
    }
    QProcess process;
    process.setProcessEnvironment(ProgramEnvironment());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(program.path, {});
    process.waitForStarted();
    while (!(probe.FindWindow(program.title) && probe.WindowPainted()))
        QThread::usleep(200);
    Sample sample;
    sample.startupMs = double(clock.nsecsElapsed()) / 1e6;

    QThread::msleep(300);
    probe.ClickButton();
    if (drawing) {
        const QList<Transition> seen = probe.Watch(15000, 300, {}, 200);
        if (seen.size() > 1)
            sample.firstStateMs = seen[1].ms;
        for (qsizetype i = 2; i < seen.size(); ++i)
            sample.intervalsMs << seen[i].ms - seen[i - 1].ms;
    } else {
        QThread::msleep(300);
    }
    sample.rssKiB = double(ResidentKiB(process.processId()));
    process.kill();
    process.waitForFinished();
    return sample;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PENTARC BASELINE [RUNS]\n", argv[0]);
        return 2;
    }
    const Program pentarc{argv[1], "Pentarc"};
    const Program baseline{argv[2], "Baseline"};
    const int runs = argc > 3 ? std::max(5, std::atoi(argv[3])) : 5;

    QList<double> startP, startB, rssP, rssB, first, intervals;
    for (int i = 0; i < runs; ++i) {
        // Alternate which goes first, so that neither always meets a warmer cache.
        const bool pentarcFirst = i % 2 == 0;
        Sample p, b;
        if (pentarcFirst) {
            p = Measure(pentarc, true);
            b = Measure(baseline, false);
        } else {
            b = Measure(baseline, false);
            p = Measure(pentarc, true);
        }
        startP << p.startupMs;
        startB << b.startupMs;
        rssP << p.rssKiB;
        rssB << b.rssKiB;
        first << p.firstStateMs;
        intervals << p.intervalsMs;
        std::fprintf(stderr, "run %d: start-up %.1f / %.1f ms, memory %.0f / %.0f KiB\n", i + 1,
                     p.startupMs, b.startupMs, p.rssKiB, b.rssKiB);
    }

    const auto [lowest, highest] = std::minmax_element(intervals.begin(), intervals.end());
    std::printf("runs: %d, interleaved; medians (Pentarc / baseline, ratio)\n", runs);
    std::printf("start-up to first paint: %.1f ms / %.1f ms, %.2fx\n", Median(startP),
                Median(startB), Median(startP) / Median(startB));
    std::printf("resident memory after a run: %.0f KiB / %.0f KiB, %.2fx\n", Median(rssP),
                Median(rssB), Median(rssP) / Median(rssB));
    std::printf("click to first state: %.1f ms (worst %.1f ms)\n", Median(first),
                *std::max_element(first.begin(), first.end()));
    std::printf("state to state: median %.1f ms, from %.1f to %.1f ms over %lld intervals\n",
                Median(intervals), *lowest, *highest, static_cast<long long>(intervals.size()));
    return 0;
}
