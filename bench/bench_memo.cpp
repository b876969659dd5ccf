// Measures, on a real X display, how long the window does not answer while its memo takes a
// large text: pasted from another program (xclip), selected whole and copied, and read back
// from the clipboard by another program; and how soon the program exits when its window is
// asked to close, with that text in the memo, during the paste and right after the copy.
// Whether the window answers is asked as a window manager asks: a _NET_WM_PING, which Qt
// answers from its event loop. Medians over the rounds.
//   bench_memo PENTARC [MIB [ROUNDS]]     (under Xvfb: see tools/bench; 64 MiB and 3 unless
//                                          given)

#include "formgeometry.h"
#include "screenprobe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <X11/Xlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

using namespace screenprobe;

namespace {

// A point inside the memo, in the window's client area.
constexpr QPoint InMemo = form::Memo1Geometry.center();
// How long the window may take to answer before the benchmark gives up on it.
constexpr int AnswerWithinMs = 120000;

double Median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Text of `mib` MiB in lines of 64 characters, as a long document has them.
void WriteText(const QString &path, int mib)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        std::exit(1);
    QByteArray line(63, 'x');
    line += '\n';
    const QByteArray mebibyte = line.repeated((1 << 20) / line.size());
    for (int i = 0; i < mib; ++i)
        file.write(mebibyte);
}

// Milliseconds until the window answers a ping, as a window manager sends it.
double PingMs(Probe &probe)
{
    Display *display = probe.XDisplay();
    const XWindow root = DefaultRootWindow(display);
    XSelectInput(display, root, StructureNotifyMask); // as Qt sends its answer
    static long serial = 0;
    XEvent ping{};
    ping.xclient.type = ClientMessage;
    ping.xclient.window = probe.Window();
    ping.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    ping.xclient.format = 32;
    ping.xclient.data.l[0] = long(XInternAtom(display, "_NET_WM_PING", False));
    ping.xclient.data.l[1] = ++serial;
    ping.xclient.data.l[2] = long(probe.Window());
    QElapsedTimer clock;
    clock.start();
    XSendEvent(display, probe.Window(), False, NoEventMask, &ping);
    XFlush(display);
    while (clock.elapsed() < AnswerWithinMs) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == ClientMessage && event.xclient.data.l[1] == serial)
                return double(clock.nsecsElapsed()) / 1e6;
        }
        QThread::usleep(200);
    }
    return AnswerWithinMs;
}

class Round
{
  public:
    Round(const QString &pentarc, const QString &textFile);
    ~Round();
    Round(const Round &) = delete;
    Round &operator=(const Round &) = delete;

    // Ctrl+V, then Shift+Left and Ctrl+C, a copy of one character held behind the paste: the
    // time until that copy owns the clipboard, and the longest the window took meanwhile to
    // answer a ping.
    void Paste(double &doneMs, double &longestUnansweredMs);
    // Ctrl+A and Ctrl+C: the time until the window answers again.
    double SelectAllAndCopy();
    // Another program reads the clipboard: the time that takes.
    double ReadBack();
    // Asks the window to close: the time until the window is gone from the screen, and until
    // the program has exited.
    void Close(double &goneMs, double &exitedMs);
    // Ctrl+V, and 300 ms later the close, as Close() measures it.
    void CloseDuringPaste(double &goneMs, double &exitedMs);

  private:
    XWindow ClipboardOwner();

    Probe probe;
    QProcess owner;
    QProcess program;
};

Round::Round(const QString &pentarc, const QString &textFile)
{
    if (!probe.Connected()) {
        std::fprintf(stderr, "bench_memo: no X display\n");
        std::exit(1);
    }
    owner.start("xclip", {"-selection", "clipboard", "-i", textFile, "-quiet"});
    owner.waitForStarted();
    while (ClipboardOwner() == 0)
        QThread::msleep(10);
    program.setProcessEnvironment(ProgramEnvironment());
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(pentarc, {});
    program.waitForStarted();
    while (!(probe.FindWindow() && probe.WindowPainted()))
        QThread::usleep(200);
    probe.Click(InMemo);
    PingMs(probe);
}

Round::~Round()
{
    program.kill();
    program.waitForFinished();
    owner.kill();
    owner.waitForFinished();
}

XWindow Round::ClipboardOwner()
{
    Display *display = probe.XDisplay();
    return XGetSelectionOwner(display, XInternAtom(display, "CLIPBOARD", False));
}

void Round::Paste(double &doneMs, double &longestUnansweredMs)
{
    const XWindow before = ClipboardOwner();
    QElapsedTimer clock;
    clock.start();
    probe.PressKeys({"Control_L", "v"});
    probe.PressKeys({"Shift_L", "Left"});
    probe.PressKeys({"Control_L", "c"});
    longestUnansweredMs = 0;
    while (ClipboardOwner() == before && clock.elapsed() < AnswerWithinMs)
        longestUnansweredMs = std::max(longestUnansweredMs, PingMs(probe));
    doneMs = double(clock.nsecsElapsed()) / 1e6;
}

double Round::SelectAllAndCopy()
{
    QElapsedTimer clock;
    clock.start();
    probe.PressKeys({"Control_L", "a"});
    probe.PressKeys({"Control_L", "c"});
    // Qt answers a ping as it reads it, and hands on the keys read with it only after: the
    // second ping is answered once what the keys did is done.
    PingMs(probe);
    PingMs(probe);
    return double(clock.nsecsElapsed()) / 1e6;
}

double Round::ReadBack()
{
    QElapsedTimer clock;
    clock.start();
    QProcess reader;
    reader.setProcessEnvironment(ProgramEnvironment());
    reader.setStandardOutputFile(QProcess::nullDevice());
    reader.start("xclip", {"-o", "-selection", "clipboard", "-target", "UTF8_STRING"});
    reader.waitForFinished(AnswerWithinMs);
    return double(clock.nsecsElapsed()) / 1e6;
}

// The probe ignores the error for a window that is no more.
bool Shows(Probe &probe)
{
    XWindowAttributes attributes{};
    return XGetWindowAttributes(probe.XDisplay(), probe.Window(), &attributes) &&
           attributes.map_state == IsViewable;
}

void Round::Close(double &goneMs, double &exitedMs)
{
    QElapsedTimer clock;
    clock.start();
    probe.RequestClose();
    while (Shows(probe) && clock.elapsed() < AnswerWithinMs)
        QThread::usleep(200);
    goneMs = double(clock.nsecsElapsed()) / 1e6;
    program.waitForFinished(AnswerWithinMs);
    exitedMs = double(clock.nsecsElapsed()) / 1e6;
}

void Round::CloseDuringPaste(double &goneMs, double &exitedMs)
{
    probe.PressKeys({"Control_L", "v"});
    QThread::msleep(300);
    Close(goneMs, exitedMs);
}

using Figures = std::map<QByteArray, QList<double>>;

void Measure(const QString &pentarc, const QString &textFile, Figures &figures)
{
    {
        Round round(pentarc, textFile);
        double doneMs = 0;
        double longestMs = 0;
        round.Paste(doneMs, longestMs);
        figures["1 paste: done in (ms)"] << doneMs;
        figures["2 ... the longest the window did not answer (ms)"] << longestMs;
        figures["3 select all and copy: no answer for (ms)"] << round.SelectAllAndCopy();
        figures["4 another program reads the copy (ms)"] << round.ReadBack();
        double goneMs = 0;
        double exitedMs = 0;
        round.Close(goneMs, exitedMs);
        figures["5 close then: window gone in (ms)"] << goneMs;
        figures["6 ... and the program exited in (ms)"] << exitedMs;
    }
    Round round(pentarc, textFile);
    double goneMs = 0;
    double exitedMs = 0;
    round.CloseDuringPaste(goneMs, exitedMs);
    figures["7 close 300 ms into the paste: window gone in (ms)"] << goneMs;
    figures["8 ... and the program exited in (ms)"] << exitedMs;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: bench_memo PENTARC [MIB [ROUNDS]]\n");
        return 2;
    }
    const int mib = arguments.size() > 2 ? arguments[2].toInt() : 64;
    const int rounds = arguments.size() > 3 ? arguments[3].toInt() : 3;
    QTemporaryDir folder;
    const QString textFile = folder.filePath("text");
    WriteText(textFile, mib);
    Figures figures;
    for (int i = 0; i < rounds; ++i)
        Measure(arguments[1], textFile, figures);
    std::printf("== a memo of %d MiB, %d rounds (medians)\n", mib, rounds);
    for (const auto &[name, values] : figures)
        std::printf("%-50s %10.1f\n", name.constData() + 2, Median(values));
    return 0;
}
