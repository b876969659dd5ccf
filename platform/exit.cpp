#include "exit.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QVersionNumber>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt 6.8.2's Wayland client can wait forever in its display's destructor: one of its event
// threads waits for a read that the other, already stopped, never finishes. Seen under weston
// 14 after two closes in ten made during a run; Qt 6.4 never hangs there.
bool TeardownMayHang()
{
    return QGuiApplication::platformName() == QLatin1String("wayland") &&
           QLibraryInfo::version() >= QVersionNumber(6, 8);
}

} // namespace

int platform::Exit(int code)
{
    if (!TeardownMayHang())
        return code;
    std::fflush(nullptr);
    std::_Exit(code);
}
