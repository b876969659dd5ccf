#include "desktop/exit.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Qt's Wayland client can wait forever in its display's destructor: one of its event threads
// waits for a read that the other, already stopped, never finishes. Seen with Qt 6.8.2 under
// weston 14 after two closes in ten made during a run, and with Qt 6.4.2 under weston 10 after
// three closes in six that followed a copy and a paste on two busy cores.
bool TeardownMayHang()
{
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

// What the leak check at exit would find: memory nothing points to any more. Everything still
// in use is reachable here, so only what was lost is reported.
void CheckForLeaks()
{
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
}

} // namespace

int platform::Exit(int code)
{
    if (!TeardownMayHang())
        return code;
    CheckForLeaks();
    std::fflush(nullptr);
    std::_Exit(code);
}
