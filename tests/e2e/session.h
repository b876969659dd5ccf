#pragma once

#include "program.h"
#include "screenprobe.h"

#include <QList>
#include <QMap>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>

namespace e2e {

// What an end-to-end test runs the program in: an X server of its own, the probe on it, a
// session bus of its own, an opener that only records, and the program. They end in the
// reverse order, the program first; nothing reaches the desktop the tests run on.
class Session
{
  public:
    explicit Session(QSize screen = QSize(1024, 768));
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    // Whether the X server and the bus started and the probe is connected; false with a warning
    // that says which did not.
    bool Ready() const;
    // The environment for a program on this display and bus, with the opener first on its PATH
    // and these variables set.
    QProcessEnvironment Environment(const QMap<QString, QString> &variables = {}) const;
    // The same for the program on the nested compositor that the display runs.
    QProcessEnvironment WaylandEnvironment() const;
    // Starts the program as Program::Start does, on this display.
    bool Start(const QProcessEnvironment &environment);
    bool Start() { return Start(Environment()); }
    // Starts weston on this display at this output scale, and the program on it with its
    // Wayland requests and events logged, and waits until weston has given it the pointer;
    // false with a warning that says which did not happen.
    bool StartOnWayland(QProcessEnvironment environment, int scale = 1);
    // The program's log of its Wayland traffic so far.
    QByteArray WaylandLog() const;

    screenprobe::VirtualDisplay display;
    screenprobe::Probe probe;
    StandInOpener opener;
    e2e::Program program;

  private:
    void StartBus();
    void PutOnBus(QProcessEnvironment &environment) const;
    QString WaylandLogPath() const;
    bool WaitForPointerEntry(QPoint outsideWindow);

    QProcess bus;
    QString busAddress;
};

// Fixed times, where the time itself is what a test needs. A fault that ends the program, once
// its input has arrived, ends it within this:
constexpr int CrashShowsWithinMs = 500;
// The pause a person makes between one action and the next, such as a menu's opening and the
// choice in it; held during a run, the input must keep its order all the same.
constexpr int HandPauseMs = 300;

// Checks a run watched from the click on: the nine states in order, the first at once and each
// later one a second after the one before it. The bounds are those that a fault crosses (a
// pause before the first state, one left out, or one taken twice), with room for a loaded
// machine where the program or the probe is held up for most of a second; tools/bench
// measures the timing itself.
void VerifyNineStatesASecondApart(const QList<screenprobe::Transition> &seen);
// Checks that each state from the `from`th of those seen follows the one before it a second
// later, within the same bounds.
void VerifySecondApart(const QList<screenprobe::Transition> &seen, int from);

} // namespace e2e
