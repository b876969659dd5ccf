// Measures the real program against two baselines on a real X display: start-up to the first
// painted window, resident memory after one full run, and the timing of a run's screen
// states. The baselines are a one-button window and the same five controls made directly in
// Qt. Interleaved rounds; medians of the per-round ratios, with their middle half. Then the
// instructions (callgrind) that Pentarc and the direct window take to their painted window
// and two seconds idle, at device pixel ratio 1 and 2, with the system's fonts and with the
// few that FONTS.conf, a fontconfig configuration, names. Last, Pentarc's start-up in English
// against German and Persian, each in its own language's locale, in time and in instructions;
// with --languages that alone, and against BEFORE, an earlier Pentarc, in English, where given.
// And the input held during a run: in one program, runs with nothing held, timed on the screen
// and in CPU time, and runs that hold a click and a key, timed from Finished on the screen to
// the memo's change; with --hold that alone, and against BEFORE, an earlier Pentarc, where
// given.
//   bench_window PENTARC BASELINE DIRECT [ROUNDS [FONTS.conf]]     (under Xvfb: see tools/bench)
//   bench_window --languages PENTARC [ROUNDS [FONTS.conf [BEFORE]]]
//   bench_window --hold PENTARC [ROUNDS [BEFORE]]

#include "screenprobe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <locale.h>
#include <time.h>

using namespace screenprobe;

namespace {

struct Program
{
    QString path;
    QByteArray title;
    bool drawing = false; // each round runs it once and times its states
    QProcessEnvironment environment = ProgramEnvironment();
};

// The program with one more variable in its environment.
Program With(Program program, const QString &name, const QString &value)
{
    program.environment.insert(name, value);
    return program;
}

// The program at this device pixel ratio, with the fonts this fontconfig configuration names
// or, with none, the system's.
Program InSetting(const Program &program, const char *ratio, const QString &fonts)
{
    const Program scaled = With(program, "QT_SCALE_FACTOR", ratio);
    return fonts.isEmpty() ? scaled : With(scaled, "FONTCONFIG_FILE", fonts);
}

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

// A probe on the X display the benchmark runs on, which it cannot do without.
void Connect(const Probe &probe)
{
    if (!probe.Connected()) {
        std::fprintf(stderr, "bench_window: no X display\n");
        std::exit(1);
    }
}

// Starts the program and waits until its window is painted on the screen.
void StartShown(QProcess &process, Probe &probe, const Program &program)
{
    process.setProcessEnvironment(program.environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program.path, {});
    process.waitForStarted();
    while (!(probe.FindWindow(program.title) && probe.WindowPainted()))
        QThread::usleep(200);
}

// The times between a run's states, from a watch begun at its click: the first transition is
// the state the click met, the next the run's first state.
QList<double> Intervals(const QList<Transition> &seen)
{
    QList<double> intervals;
    for (qsizetype i = 2; i < seen.size(); ++i)
        intervals << seen[i].ms - seen[i - 1].ms;
    return intervals;
}

// Starts the program, waits for its window to be painted, runs it once, measures, stops it.
Sample Measure(const Program &program)
{
    Probe probe;
    Connect(probe);
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    StartShown(process, probe, program);
    Sample sample;
    sample.startupMs = double(clock.nsecsElapsed()) / 1e6;

    QThread::msleep(300);
    probe.ClickButton();
    if (program.drawing) {
        const QList<Transition> seen = probe.Watch(15000, 300, {}, 200);
        if (seen.size() > 1)
            sample.firstStateMs = seen[1].ms;
        sample.intervalsMs = Intervals(seen);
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

// The ratios, round by round, of one program's figures to another's.
Spread Ratios(const QList<double> &over, const QList<double> &under)
{
    QList<double> ratios;
    for (qsizetype i = 0; i < over.size(); ++i)
        ratios << over[i] / under[i];
    return Quartiles(ratios);
}

// Interleaved rounds: each program goes first in turn, so that none always meets a warmer
// cache. The samples of each program, round by round.
QList<QList<Sample>> Interleaved(const QList<Program> &programs, int rounds)
{
    const qsizetype count = programs.size();
    QList<QList<Sample>> samples(count);
    for (int round = 0; round < rounds; ++round) {
        for (qsizetype k = 0; k < count; ++k) {
            const qsizetype which = (round + k) % count;
            samples[which] << Measure(programs[which]);
        }
        QStringList times;
        for (const QList<Sample> &each : samples)
            times << QString::number(each.last().startupMs, 'f', 1);
        std::fprintf(stderr, "round %d: start-up %s ms\n", round + 1,
                     qPrintable(times.join(" / ")));
    }
    return samples;
}

// One figure of each sample.
QList<double> Figures(const QList<Sample> &samples, double Sample::*figure)
{
    QList<double> figures;
    for (const Sample &sample : samples)
        figures << sample.*figure;
    return figures;
}

// Pentarc's figure against the baseline's and the direct window's, round by round.
void Report(const char *what, const char *unit, const QList<QList<Sample>> &samples,
            double Sample::*figure)
{
    const QList<double> pentarc = Figures(samples[0], figure),
                        baseline = Figures(samples[1], figure),
                        direct = Figures(samples[2], figure);
    const Spread b = Ratios(pentarc, baseline), d = Ratios(pentarc, direct);
    std::printf("%s: %.1f / %.1f / %.1f %s; per-round ratio to the baseline %.3fx "
                "(middle half %.3f-%.3f), to the direct window %.3fx (%.3f-%.3f)\n",
                what, Median(pentarc), Median(baseline), Median(direct), unit, b.median, b.low,
                b.high, d.median, d.low, d.high);
}

// Instructions the program takes, under callgrind, to its painted window and two seconds idle;
// -1 when it did not get there.
double Instructions(const Program &program)
{
    Probe probe;
    QTemporaryDir folder;
    const QString counts = folder.filePath("callgrind.out");
    QProcess process;
    process.setProcessEnvironment(program.environment);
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
double MedianInstructions(const Program &program)
{
    QList<double> counts;
    for (int i = 0; i < 3; ++i)
        counts << Instructions(program) / 1e6;
    return Median(counts);
}

void ReportInstructions(const Program &pentarc, const Program &direct, const QString &fonts,
                        const char *fontsName)
{
    double ratio1 = 0;
    for (const char *ratio : {"1", "2"}) {
        const double p = MedianInstructions(InSetting(pentarc, ratio, fonts));
        const double d = MedianInstructions(InSetting(direct, ratio, fonts));
        if (ratio1 == 0)
            ratio1 = p;
        std::printf("instructions, %s, ratio %s: %.1f M / %.1f M, Pentarc / direct window "
                    "%.3fx; Pentarc %.4fx its ratio 1\n",
                    fontsName, ratio, p, d, p / d, p / ratio1);
    }
}

// English, German and Persian (written from the right, in its own digits) each in its own
// language's locale, of the same kind: Xlib opens the locale LANG names to set the window's
// title, at a cost that differs from locale to locale.
constexpr char EnglishLocale[] = "en_US.UTF-8";
struct Language
{
    const char *name;
    const char *locale;
};
constexpr Language Others[] = {{"German", "de_DE.UTF-8"}, {"Persian", "fa_IR.UTF-8"}};
constexpr int OtherCount = int(std::size(Others));

// Whether the C library has the locales; without them Qt would fall back to C.UTF-8.
bool LocalesCompiled()
{
    for (const char *name : {EnglishLocale, Others[0].locale, Others[1].locale}) {
        locale_t locale = newlocale(LC_ALL_MASK, name, nullptr);
        if (locale == nullptr) {
            std::fprintf(stderr,
                         "bench_window: the C library has no %s locale: compile it with "
                         "localedef and name its folder in LOCPATH (see tools/bench)\n",
                         name);
            return false;
        }
        freelocale(locale);
    }
    return true;
}

// Pentarc's user in this locale: LANG names it, and nothing overrides it.
Program InLocale(Program program, const char *locale)
{
    for (const QString &name : program.environment.keys())
        if (name == "LANGUAGE" || name.startsWith("LC_"))
            program.environment.remove(name);
    return With(program, "LANG", locale);
}

// Each other language's figure against English's and, with a program before, English's against
// it, round by round.
void ReportLanguages(const char *what, const char *unit, const QList<QList<Sample>> &samples,
                     double Sample::*figure)
{
    QList<QList<double>> figures;
    QStringList medians;
    for (const QList<Sample> &each : samples) {
        figures << Figures(each, figure);
        medians << QString::number(Median(figures.last()), 'f', 1);
    }
    std::printf("%s: %s %s", what, qPrintable(medians.join(" / ")), unit);
    for (int other = 0; other < OtherCount; ++other) {
        const Spread ratio = Ratios(figures[1 + other], figures[0]);
        std::printf("; per-round ratio %s / English %.3fx (middle half %.3f-%.3f)",
                    Others[other].name, ratio.median, ratio.low, ratio.high);
    }
    if (figures.size() > 1 + OtherCount) {
        const Spread english = Ratios(figures[0], figures[1 + OtherCount]);
        std::printf(", English / English before %.3fx (%.3f-%.3f)", english.median, english.low,
                    english.high);
    }
    std::printf("\n");
}

// The instructions each program takes at ratio 1 with these fonts, each other language's
// against English's and, with a program before, English's against it.
void ReportLanguageInstructions(const QList<Program> &programs, const QString &fonts,
                                const char *fontsName)
{
    QList<double> counts;
    QStringList shown;
    for (const Program &program : programs) {
        counts << MedianInstructions(InSetting(program, "1", fonts));
        shown << QString::number(counts.last(), 'f', 1) + " M";
    }
    std::printf("instructions, %s, ratio 1: %s", fontsName, qPrintable(shown.join(" / ")));
    for (int other = 0; other < OtherCount; ++other)
        std::printf("; %s / English %.4fx", Others[other].name, counts[1 + other] / counts[0]);
    if (counts.size() > 1 + OtherCount)
        std::printf(", English / English before %.4fx", counts[0] / counts[1 + OtherCount]);
    std::printf("\n");
    std::fflush(stdout);
}

// Pentarc's start-up in English, German and Persian, and in English for BEFORE, an earlier
// Pentarc, where given: interleaved rounds, then instructions with the system's fonts and
// FONTS.conf's.
void CompareLanguages(const QString &pentarc, const QString &before, int rounds,
                      const QString &fonts)
{
    QList<Program> programs = {InLocale({pentarc, "Pentarc"}, EnglishLocale)};
    for (const Language &other : Others)
        programs << InLocale({pentarc, "Pentarc"}, other.locale);
    if (!before.isEmpty())
        programs << InLocale({before, "Pentarc"}, EnglishLocale);
    const QList<QList<Sample>> samples = Interleaved(programs, rounds);
    std::printf("languages: %d rounds, interleaved; medians, English (LANG=%s) / German "
                "(LANG=%s) / Persian (LANG=%s)%s\n",
                rounds, EnglishLocale, Others[0].locale, Others[1].locale,
                before.isEmpty() ? "" : " / English before");
    ReportLanguages("start-up to first paint", "ms", samples, &Sample::startupMs);
    ReportLanguages("resident memory after a click", "KiB", samples, &Sample::rssKiB);
    std::printf("instructions to the painted window and 2 s idle (callgrind, median of 3), "
                "English / German / Persian%s:\n",
                before.isEmpty() ? "" : " / English before");
    std::fflush(stdout);
    ReportLanguageInstructions(programs, {}, "the system's fonts");
    if (!fonts.isEmpty())
        ReportLanguageInstructions(programs, fonts, "few fonts");
}

// The program's CPU time so far, user and system, in milliseconds: its process clock, which
// counts every thread it has had, to the nanosecond (/proc's counts go by 10 ms ticks).
double CpuMs(qint64 pid)
{
    clockid_t clock = 0;
    timespec time{};
    if (clock_getcpuclockid(pid_t(pid), &clock) != 0 || clock_gettime(clock, &time) != 0)
        return -1;
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

// A run with nothing held is timed until this long after Finished shows: its end is in it, and
// the hold's wait after a run, which is 200 ms.
constexpr int CalmRunTailMs = 500;

// Where in a held run the input is made, and how far apart: a click into the memo once it
// shows three rings, then a letter, as a hand quick on the keyboard would follow it.
constexpr int InputAtState = 3;
constexpr int LetterAfterClickMs = 200;
constexpr QPoint InMemo = form::Memo1Geometry.center();
// The memo's changes this soon after its first are the held input's: the caret, which the
// click shows, blinks 500 ms later, give or take the 5 % of Qt's coarse timers.
constexpr int HeldShowsWithinMs = 400;
// A held click that has not shown this long after the run was not handed on.
constexpr int HeldShowsBeforeMs = 5000;

struct CalmRun
{
    QList<double> intervalsMs;
    double cpuMs = 0;
};

struct HeldRun
{
    QList<double> intervalsMs;
    bool changedDuringRun = false; // the memo changed before the run ended
    // From Finished on the screen to the memo's first change, and to its last within
    // HeldShowsWithinMs of that; -1 where it did not change.
    double firstChangeMs = -1;
    double lastChangeMs = -1;
};

QList<unsigned> MemoPixels(Probe &probe)
{
    return probe.ClientPixels(form::Memo1Geometry);
}

// A run started by a click on the button, with no other input until it ends.
CalmRun RunWithNothingHeld(Probe &probe, qint64 pid)
{
    const double before = CpuMs(pid);
    probe.ClickButton();
    const QList<Transition> seen = probe.Watch(15000, CalmRunTailMs, {}, 200);
    return {Intervals(seen), CpuMs(pid) - before};
}

// Watches the memo from the moment the run is seen finished, until the held input has shown.
// Each time is taken once the screen has been read, as the watch of the states takes its own.
void WatchMemo(Probe &probe, const QList<unsigned> &before, HeldRun &run)
{
    QElapsedTimer clock;
    clock.start();
    QList<unsigned> last = before;
    while (clock.elapsed() < HeldShowsBeforeMs) {
        QList<unsigned> now = MemoPixels(probe);
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        if (run.firstChangeMs >= 0 && ms - run.firstChangeMs > HeldShowsWithinMs)
            return;
        if (now != last) {
            if (run.firstChangeMs < 0)
                run.firstChangeMs = ms;
            run.lastChangeMs = ms;
            last = std::move(now);
        }
        QThread::usleep(200);
    }
}

// A run during which the memo is clicked and a letter typed there; the button has the
// keyboard until then, so the memo shows no caret during the run and none of its changes is
// the caret blinking.
HeldRun RunHoldingInput(Probe &probe)
{
    HeldRun run;
    QList<unsigned> before;
    bool made = false;
    const auto onState = [&](int state) {
        if (!made && state >= InputAtState && state < Finished) {
            made = true;
            before = MemoPixels(probe);
            probe.Click(InMemo);
            QThread::msleep(LetterAfterClickMs);
            probe.PressKeys({"x"});
        } else if (made && state == Finished) {
            run.changedDuringRun = MemoPixels(probe) != before;
            WatchMemo(probe, before, run);
        }
    };
    probe.ClickButton();
    run.intervalsMs = Intervals(probe.Watch(15000, 300, onState, 200));
    return run;
}

// A figure's median, middle half and whole range, over the runs that had it.
void ReportFigure(const QString &what, const QList<double> &values)
{
    if (values.isEmpty())
        return (void)std::printf("%s: not seen\n", qPrintable(what));
    const Spread spread = Quartiles(values);
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    std::printf("%s: median %.1f ms (middle half %.1f-%.1f, all %.1f-%.1f; %lld)\n",
                qPrintable(what), spread.median, spread.low, spread.high, *lowest, *highest,
                static_cast<long long>(values.size()));
}

// What the rounds of one program measured.
struct HoldSamples
{
    QList<CalmRun> calm;
    QList<HeldRun> held;
};

QList<double> CpuTimes(const HoldSamples &samples)
{
    QList<double> times;
    for (const CalmRun &run : samples.calm)
        times << run.cpuMs;
    return times;
}

void ReportHeld(const QList<HeldRun> &held)
{
    QList<double> intervals, first, last;
    qsizetype early = 0, unseen = 0;
    for (const HeldRun &run : held) {
        intervals << run.intervalsMs;
        early += run.changedDuringRun;
        if (run.changedDuringRun)
            continue;
        unseen += run.firstChangeMs < 0;
        if (run.firstChangeMs >= 0)
            first << run.firstChangeMs;
        if (run.lastChangeMs >= 0)
            last << run.lastChangeMs;
    }
    ReportFigure("held, state to state", intervals);
    ReportFigure("held, Finished on the screen to the memo's first change (the click's caret)",
                 first);
    ReportFigure(QString("held, Finished on the screen to the memo's last change within %1 ms of "
                         "its first (the letter)")
                     .arg(HeldShowsWithinMs),
                 last);
    std::printf("held runs whose memo changed before Finished: %lld; in which it did not change "
                "within %d ms: %lld\n",
                static_cast<long long>(early), HeldShowsBeforeMs, static_cast<long long>(unseen));
}

void ReportHold(const QString &pentarc, const HoldSamples &samples)
{
    QList<double> intervals;
    for (const CalmRun &run : samples.calm)
        intervals << run.intervalsMs;
    std::printf("hold, %s: %lld rounds, each a run with nothing held and one holding a click "
                "into the memo and a letter typed %d ms later\n",
                qPrintable(pentarc), static_cast<long long>(samples.calm.size()),
                LetterAfterClickMs);
    ReportFigure("nothing held, state to state", intervals);
    ReportFigure(
        QString("nothing held, CPU time from the click to %1 ms after Finished").arg(CalmRunTailMs),
        CpuTimes(samples));
    ReportHeld(samples.held);
    std::fflush(stdout);
}

// Rounds of a run with nothing held and one holding input, in one program started for them,
// after a first run that pays for what the later ones find made.
void MeasureHoldRounds(const QString &pentarc, int rounds, HoldSamples &samples)
{
    Probe probe;
    Connect(probe);
    QProcess process;
    StartShown(process, probe, {pentarc, "Pentarc"});
    const qint64 pid = process.processId();
    QThread::msleep(300);
    RunWithNothingHeld(probe, pid);
    for (int round = 0; round < rounds; ++round) {
        QThread::msleep(300);
        samples.calm << RunWithNothingHeld(probe, pid);
        QThread::msleep(300);
        samples.held << RunHoldingInput(probe);
        std::fprintf(stderr, "hold, %s: CPU %.1f ms; Finished to the memo %.1f ms\n",
                     qPrintable(pentarc), samples.calm.last().cpuMs,
                     samples.held.last().firstChangeMs);
    }
    process.kill();
    process.waitForFinished();
}

// Each program is started anew for this many rounds at a time.
constexpr int HoldRoundsPerStart = 3;

// ROUNDS rounds of each program. Two take turns, a few rounds each, the one first in the last
// turn going second in the next, so that a load that drifts over the machine weighs on both
// alike; then their CPU times, round by round.
void MeasureHold(const QStringList &programs, int rounds)
{
    const qsizetype count = programs.size();
    QList<HoldSamples> samples(count);
    for (int done = 0, turn = 0; done < rounds; done += HoldRoundsPerStart, ++turn) {
        for (qsizetype k = 0; k < count; ++k) {
            const qsizetype which = (turn + k) % count;
            MeasureHoldRounds(programs[which], std::min(HoldRoundsPerStart, rounds - done),
                              samples[which]);
        }
    }
    for (qsizetype k = 0; k < count; ++k)
        ReportHold(programs[k], samples[k]);
    if (count > 1) {
        const Spread cpu = Ratios(CpuTimes(samples[0]), CpuTimes(samples[1]));
        std::printf("nothing held, CPU time per round, this build / before %.3fx (middle half "
                    "%.3f-%.3f)\n",
                    cpu.median, cpu.low, cpu.high);
    }
}

int Rounds(int argc, char *argv[], int at)
{
    return argc > at ? std::max(5, std::atoi(argv[at])) : 41;
}

QString Argument(int argc, char *argv[], int at)
{
    return argc > at ? QString(argv[at]) : QString();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const bool languagesAlone = argc > 2 && qstrcmp(argv[1], "--languages") == 0;
    const bool holdAlone = argc > 2 && qstrcmp(argv[1], "--hold") == 0;
    if (argc < 4 && !languagesAlone && !holdAlone) {
        std::fprintf(stderr,
                     "usage: %s PENTARC BASELINE DIRECT [ROUNDS [FONTS.conf]]\n"
                     "       %s --languages PENTARC [ROUNDS [FONTS.conf [BEFORE]]]\n"
                     "       %s --hold PENTARC [ROUNDS [BEFORE]]\n",
                     argv[0], argv[0], argv[0]);
        return 2;
    }
    if (holdAlone) {
        QStringList programs = {argv[2]};
        if (argc > 4)
            programs << argv[4];
        MeasureHold(programs, Rounds(argc, argv, 3));
        return 0;
    }
    if (!LocalesCompiled())
        return 1;
    if (languagesAlone) {
        CompareLanguages(argv[2], Argument(argc, argv, 5), Rounds(argc, argv, 3),
                         Argument(argc, argv, 4));
        return 0;
    }
    const QList<Program> programs = {
        {argv[1], "Pentarc", true}, {argv[2], "Baseline"}, {argv[3], "Direct"}};
    const int rounds = Rounds(argc, argv, 4);
    const QString fonts = Argument(argc, argv, 5);

    const QList<QList<Sample>> samples = Interleaved(programs, rounds);
    std::printf("rounds: %d, interleaved; medians, Pentarc / baseline / direct window\n", rounds);
    Report("start-up to first paint", "ms", samples, &Sample::startupMs);
    Report("resident memory after a run", "KiB", samples, &Sample::rssKiB);
    const QList<double> first = Figures(samples[0], &Sample::firstStateMs);
    QList<double> intervals;
    for (const Sample &sample : samples[0])
        intervals << sample.intervalsMs;
    const auto [lowest, highest] = std::minmax_element(intervals.begin(), intervals.end());
    std::printf("click to first state: %.1f ms (worst %.1f ms)\n", Median(first),
                *std::max_element(first.begin(), first.end()));
    std::printf("state to state: median %.1f ms, from %.1f to %.1f ms over %lld intervals\n",
                Median(intervals), *lowest, *highest, static_cast<long long>(intervals.size()));
    std::fflush(stdout);

    std::printf("instructions to the painted window and 2 s idle (callgrind, median of 3), "
                "Pentarc / direct window:\n");
    ReportInstructions(programs[0], programs[2], {}, "the system's fonts");
    if (!fonts.isEmpty())
        ReportInstructions(programs[0], programs[2], fonts, "few fonts");
    CompareLanguages(argv[1], {}, rounds, fonts);
    MeasureHold({argv[1]}, rounds);
    return 0;
}
