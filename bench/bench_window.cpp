// Measures the real program against two baselines on a real X display: start-up to the first
// painted window, resident memory after one full run, and the timing of a run's screen
// states. The baselines are a one-button window and the same five controls made directly in
// Qt. Interleaved rounds; medians of the per-round ratios, with their middle half. Then the
// instructions (callgrind) that Pentarc and the direct window take to their painted window
// and two seconds idle, at device pixel ratio 1 and 2, with the system's fonts and with the
// few that FONTS.conf, a fontconfig configuration, names.
//   bench_window PENTARC BASELINE DIRECT [ROUNDS [FONTS.conf]]     (under Xvfb: see tools/bench)

#include "screenprobe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <csignal>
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

// Instructions the program takes, under callgrind, to its painted window and two seconds idle,
// in this environment; -1 when it did not get there.
double Instructions(const Program &program, const QProcessEnvironment &environment)
{
    Probe probe;
    QTemporaryDir folder;
    const QString counts = folder.filePath("callgrind.out");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start("valgrind", {"--tool=callgrind", "--callgrind-out-file=" + counts, program.path});
    process.waitForStarted();
    QElapsedTimer clock;
    clock.start();
    while (!(probe.FindWindow(program.title) && probe.WindowPainted()) && clock.elapsed() < 120000)
        QThread::msleep(20);
    const bool painted = clock.elapsed() < 120000;
    QThread::msleep(2000);
    // Callgrind writes its counts when the program ends on a signal too.
    ::kill(pid_t(process.processId()), SIGTERM);
    process.waitForFinished(60000);
    QFile file(counts);
    if (!painted || !file.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression total("^summary: (\\d+)$", QRegularExpression::MultilineOption);
    return total.match(QString::fromLatin1(file.readAll())).captured(1).toDouble();
}

// The median of three counts, in millions.
double MedianInstructions(const Program &program, const QProcessEnvironment &environment)
{
    QList<double> counts;
    for (int i = 0; i < 3; ++i)
        counts << Instructions(program, environment) / 1e6;
    return Median(counts);
}

void ReportInstructions(const Program &pentarc, const Program &direct, const QString &fonts,
                        const char *fontsName)
{
    double ratio1 = 0;
    for (const char *ratio : {"1", "2"}) {
        QProcessEnvironment environment = ProgramEnvironment();
        environment.insert("QT_SCALE_FACTOR", ratio);
        if (!fonts.isEmpty())
            environment.insert("FONTCONFIG_FILE", fonts);
        const double p = MedianInstructions(pentarc, environment);
        const double d = MedianInstructions(direct, environment);
        if (ratio1 == 0)
            ratio1 = p;
        std::printf("instructions, %s, ratio %s: %.1f M / %.1f M, Pentarc / direct window "
                    "%.3fx; Pentarc %.4fx its ratio 1\n",
                    fontsName, ratio, p, d, p / d, p / ratio1);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s PENTARC BASELINE DIRECT [ROUNDS [FONTS.conf]]\n", argv[0]);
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
    std::fflush(stdout);

    std::printf("instructions to the painted window and 2 s idle (callgrind, median of 3), "
                "Pentarc / direct window:\n");
    ReportInstructions(programs[0], programs[2], {}, "the system's fonts");
    if (argc > 5)
        ReportInstructions(programs[0], programs[2], argv[5], "few fonts");
    return 0;
}
