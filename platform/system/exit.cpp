#include "exit.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Qt's Wayland client can wait forever in its display's destructor: one of its event threads
// waits for a read that the other, already stopped, never finishes. The program keeps nothing,
// so ending the process there loses nothing.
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
