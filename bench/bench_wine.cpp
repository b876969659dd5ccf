// Measures the Windows program under Wine against the one-button window built for Windows with
// the same Qt and run from the same folder: start-up to the first painted window, in
// interleaved rounds, with the median of the per-round ratios and their middle half; then, in
// one more start of each with Wine's font tracing on, how many distinct faces each selects,
// which shows whether it searched the installed faces for a fallback. So in two prefixes, one
// with Windows' own faces in its Fonts folder and one as `wineboot -i` leaves it, each with
// Wine's server running from start to start, as for a second program of a session, and with a
// fresh server for each start, as for the first.
//   bench_wine FOLDER BASELINE.exe [ROUNDS]
// where FOLDER is the unpacked portable folder (pentarc.exe and its DLLs); on an X display with
// a window manager (see tools/windows --bench).

#include "screenprobe.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace screenprobe;

namespace {

struct Program
{
    QString exe;
    QByteArray title;
};

QProcessEnvironment WineEnvironment(const QString &prefix, const QString &debug)
{
    QProcessEnvironment environment = ProgramEnvironment();
    environment.insert("WINEPREFIX", prefix);
    environment.insert("WINEDEBUG", debug);
    environment.insert("WINEDLLOVERRIDES", "mscoree,mshtml="); // no Mono or Gecko to offer
    return environment;
}

bool RunWine(const QString &prefix, const QStringList &arguments)
{
    QProcess wine;
    wine.setProcessEnvironment(WineEnvironment(prefix, "-all"));
    wine.start("wine", arguments);
    if (!wine.waitForFinished(120000))
        return false;
    QProcess server;
    server.setProcessEnvironment(WineEnvironment(prefix, "-all"));
    server.start("wineserver", {"-w"});
    return server.waitForFinished(120000) && wine.exitCode() == 0;
}

// A prefix with Windows' own faces in its Fonts folder, as the tests make it, or without them.
bool MakePrefix(const QString &prefix, bool windowsFaces)
{
    if (!RunWine(prefix, {"wineboot", "-i"}))
        return false;
    if (!windowsFaces)
        return true;
    const QDir wineFonts("/usr/share/wine/fonts");
    const QString fonts = prefix + "/drive_c/windows/Fonts/";
    for (const QString &font : wineFonts.entryList(QDir::Files))
        if (!QFile::exists(fonts + font) && !QFile::copy(wineFonts.filePath(font), fonts + font))
            return false;
    return true;
}

int hungStarts = 0;

// Ends the prefix's Wine server and waits until it has gone.
void EndServer(const QString &prefix)
{
    QProcess::execute(
        "sh", {"-c", "WINEPREFIX=\"$0\" wineserver -k; WINEPREFIX=\"$0\" wineserver -w", prefix});
}

// Starts the program, with Wine's server as it is; returns the time to its painted window, and
// its standard error (Wine's traces). Now and
// then Wine's loader waits on its server for good, before any of the program has run: such a
// start is ended and made again, and counted.
double StartUp(const Program &program, const QString &prefix, const QString &debug,
               QByteArray *trace = nullptr)
{
    Probe probe;
    QProcess process;
    process.setProcessEnvironment(WineEnvironment(prefix, debug));
    // Wine's traces run to megabytes, more than a pipe holds.
    QTemporaryDir folder;
    const QString traceFile = folder.filePath("trace");
    process.setStandardErrorFile(traceFile);
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start("wine", {program.exe});
    process.waitForStarted();
    while (!(probe.FindWindow(program.title) && probe.WindowPainted())) {
        if (clock.elapsed() > 30000) {
            process.kill();
            process.waitForFinished();
            if (++hungStarts > 5) {
                std::fprintf(stderr, "bench_wine: %s showed no window\n", qPrintable(program.exe));
                std::exit(1);
            }
            return StartUp(program, prefix, debug, trace);
        }
        QThread::usleep(500);
    }
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    probe.RequestClose();
    if (!process.waitForFinished(20000))
        process.kill();
    process.waitForFinished();
    // As a user starts one program after another: not while Wine is still ending the last.
    QThread::msleep(500);
    QFile file(traceFile);
    if (trace && file.open(QIODevice::ReadOnly))
        *trace = file.readAll();
    return ms;
}

// The faces Wine's GDI chose for the fonts asked of it, by name, from its font trace.
int DistinctFaces(const QByteArray &trace)
{
    const QRegularExpression selected(R"re(font:select_font Chosen: L"([^"]+)")re");
    QSet<QString> faces;
    for (const QByteArray &line : trace.split('\n')) {
        const QRegularExpressionMatch match = selected.match(QString::fromUtf8(line));
        if (match.hasMatch())
            faces.insert(match.captured(1));
    }
    return int(faces.size());
}

double Median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double At(QList<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[qsizetype(std::lround(share * double(values.size() - 1)))];
}

struct Rounds
{
    QList<double> pentarcMs, baselineMs, ratios;
};

// Interleaved starts of the two, each with a fresh server or with the one left running.
Rounds Measure(const Program &pentarc, const Program &baseline, const QString &prefix,
               bool freshServer, int rounds)
{
    Rounds measured;
    for (int round = 0; round < rounds; ++round) {
        const bool pentarcFirst = round % 2;
        double ms[2];
        for (int i = 0; i < 2; ++i) {
            if (freshServer)
                EndServer(prefix);
            ms[i] = StartUp(pentarcFirst == (i == 0) ? pentarc : baseline, prefix, "-all");
        }
        measured.pentarcMs << (pentarcFirst ? ms[0] : ms[1]);
        measured.baselineMs << (pentarcFirst ? ms[1] : ms[0]);
        measured.ratios << measured.pentarcMs.last() / measured.baselineMs.last();
    }
    return measured;
}

void Report(const char *prefixKind, const char *server, int rounds, const Rounds &measured)
{
    std::printf("bench_wine: %s, %s: start-up to the painted window under %d rounds: Pentarc "
                "%.0f ms, one-button window %.0f ms (medians); per-round ratio %.3fx (middle "
                "half %.3f-%.3f)\n",
                prefixKind, server, rounds, Median(measured.pentarcMs), Median(measured.baselineMs),
                Median(measured.ratios), At(measured.ratios, 0.25), At(measured.ratios, 0.75));
    std::fflush(stdout);
}

// Both server states in one prefix, then the faces each program selects there.
bool MeasurePrefix(const Program &pentarc, const Program &baseline, const QString &prefix,
                   bool windowsFaces, int rounds)
{
    const char *kind = windowsFaces ? "prefix with Windows' faces" : "default prefix";
    if (!MakePrefix(prefix, windowsFaces)) {
        std::fprintf(stderr, "bench_wine: the Wine prefix could not be made\n");
        return false;
    }
    StartUp(baseline, prefix, "-all"); // the first start fills Wine's caches
    StartUp(pentarc, prefix, "-all");
    Report(kind, "a fresh server", rounds, Measure(pentarc, baseline, prefix, true, rounds));
    // Wine's server stays up between rounds, as in a session: a start measures the program.
    QProcess::execute("sh", {"-c", "WINEPREFIX=\"$0\" wineserver -p", prefix});
    Report(kind, "the server running", rounds, Measure(pentarc, baseline, prefix, false, rounds));

    QByteArray pentarcTrace, baselineTrace;
    StartUp(pentarc, prefix, "+font", &pentarcTrace);
    StartUp(baseline, prefix, "+font", &baselineTrace);
    std::printf("bench_wine: %s: distinct faces selected: Pentarc %d, one-button window %d\n", kind,
                DistinctFaces(pentarcTrace), DistinctFaces(baselineTrace));
    EndServer(prefix);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: bench_wine FOLDER BASELINE.exe [ROUNDS]\n");
        return 2;
    }
    const int rounds = std::max(5, arguments.size() > 3 ? arguments[3].toInt() : 15);
    const QString folder = QDir(arguments[1]).absolutePath();
    // Beside the program, so that both load the very same Qt.
    const QString baselineExe = folder + "/bench_baseline.exe";
    QFile::remove(baselineExe);
    if (!QFile::copy(arguments[2], baselineExe)) {
        std::fprintf(stderr, "bench_wine: cannot copy %s\n", qPrintable(arguments[2]));
        return 1;
    }
    const Program pentarc{folder + "/pentarc.exe", "Pentarc"};
    const Program baseline{baselineExe, "Baseline"};

    QTemporaryDir work;
    for (const bool windowsFaces : {true, false})
        if (!MeasurePrefix(pentarc, baseline,
                           work.filePath(windowsFaces ? "windows faces" : "default"), windowsFaces,
                           rounds))
            return 1;
    if (hungStarts)
        std::printf("bench_wine: %d start(s) hung in Wine's loader and were made again\n",
                    hungStarts);
    return 0;
}
