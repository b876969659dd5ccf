#include "buildsettings.h"
#include "drophold.h"
#include "exit.h"
#include "keyhold.h"
#include "pause.h"
#include "pictures.h"
#include "startup.h"
#include "textoutlines.h"
#include "translation.h"
#include "u_pentarc.h"

#include <QApplication>

namespace {

// Who the program is to the desktop: the name and class its windows carry, the desktop entry
// that launches it (the Wayland app_id), and the icon that entry shows, at the sizes desktops
// show a window's icon at. A desktop that matches the window to its entry shows the entry's
// icon from the installed theme; the window's own is for those that do not. The theme's icon is
// not asked for here: Qt would read the whole theme for it at start-up.
void Introduce(QApplication &application)
{
    QApplication::setApplicationName(PENTARC_NAME);
    QApplication::setApplicationVersion(PENTARC_VERSION);
    QGuiApplication::setDesktopFileName(PENTARC_APP_ID);
    application.setWindowIcon(
        platform::IconOfSizes({PENTARC_WINDOW_ICON_SIZES}, ":/icons/pentarc-%1.png"));
}

} // namespace

int main(int argc, char *argv[])
{
    platform::LeaveOutUnusableScales();
    platform::SmoothTextAtEverySize();
    platform::GuardStartUp();
    QApplication application(argc, argv);
    platform::StartedUp();
    Introduce(application);
    platform::TranslateForUser(application);
    platform::HoldDropsDuringRuns();
    platform::HoldKeysBeforeInputMethods();
    TForm1 Form1(platform::Sleep);
    if (!platform::FitsInMemory(Form1))
        return 1;
    Form1.show();
    platform::Shown();
    // With no window manager nothing else makes the window active, and keys would reach no
    // control; under one this changes nothing.
    Form1.activateWindow();
    return platform::Exit(application.exec());
}
