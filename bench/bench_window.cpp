// Measures the real program against two baselines on a real X display: start-up to the first
// painted window, resident memory after one full run, and the timing of a run's screen
// states. The baselines are a one-button window and the same five controls made directly in
// Qt. Interleaved rounds; medians of the per-round ratios, with their middle half.
//   bench_window PENTARC BASELINE DIRECT [ROUNDS]     (under Xvfb: see tools/bench)

#include "screenprobe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cmath>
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

// The median and the middle half of a set of per-round figures.
struct Spread
{
    double median, low, high;
};

Spread Quartiles(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const auto at = [&values](double share) {
        return values[qsizetype(std::lround(share * double(values.size() - 1)))];
    };
    return {Median(values), at(0.25), at(0.75)};
}

void Report(const char *what, const char *unit, const QList<double> &pentarc,
            const QList<double> &baseline, const QList<double> &direct)
{
    QList<double> overBaseline, overDirect;
    for (qsizetype i = 0; i < pentarc.size(); ++i) {
        overBaseline << pentarc[i] / baseline[i];
        overDirect << pentarc[i] / direct[i];
    }
    const Spread b = Quartiles(overBaseline), d = Quartiles(overDirect);
    std::printf("%s: %.1f / %.1f / %.1f %s; per-round ratio to the baseline %.3fx "
                "(middle half %.3f-%.3f), to the direct window %.3fx (%.3f-%.3f)\n",
                what, Median(pentarc), Median(baseline), Median(direct), unit, b.median, b.low,
                b.high, d.median, d.low, d.high);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s PENTARC BASELINE DIRECT [ROUNDS]\n", argv[0]);
        return 2;
    }
    const QList<Program> programs = {
        {argv[1], "Pentarc"}, {argv[2], "Baseline"}, {argv[3], "Direct"}};
    const int rounds = argc > 4 ? std::max(5, std::atoi(argv[4])) : 41;

    QList<double> start[3], rss[3], first, intervals;
    for (int round = 0; round < rounds; ++round) {
        // Each program goes first in turn, so that none always meets a warmer cache.
        for (int k = 0; k < 3; ++k) {
            const int which = (round + k) % 3;
            const Sample sample = Measure(programs[which], which == 0);
            start[which] << sample.startupMs;
            rss[which] << sample.rssKiB;
            if (which == 0) {
                first << sample.firstStateMs;
                intervals << sample.intervalsMs;
            }
        }
        std::fprintf(stderr, "round %d: start-up %.1f / %.1f / %.1f ms\n", round + 1,
                     start[0].last(), start[1].last(), start[2].last());
    }

    std::printf("rounds: %d, interleaved; medians, Pentarc / baseline / direct window\n", rounds);
    Report("start-up to first paint", "ms", start[0], start[1], start[2]);
    Report("resident memory after a run", "KiB", rss[0], rss[1], rss[2]);
    const auto [lowest, highest] = std::minmax_element(intervals.begin(), intervals.end());
    std::printf("click to first state: %.1f ms (worst %.1f ms)\n", Median(first),
                *std::max_element(first.begin(), first.end()));
    std::printf("state to state: median %.1f ms, from %.1f to %.1f ms over %lld intervals\n",
                Median(intervals), *lowest, *highest, static_cast<long long>(intervals.size()));
    return 0;
}
