#include "pictures.h"
#include "u_pentarc.h"

#include <QApplication>

namespace {

// Who the program is to the desktop: the name and class its windows carry, the desktop entry
// that launches it (the Wayland app_id), and the icon that entry shows.
void Introduce(QApplication &application)
{
    QApplication::setApplicationName(PENTARC_NAME);
    QApplication::setApplicationVersion(PENTARC_VERSION);
    QGuiApplication::setDesktopFileName(PENTARC_APP_ID);
    QStringList pictures;
    for (int size : {PENTARC_ICON_SIZES})
        pictures << QString(":/icons/pentarc-%1.png").arg(size);
    application.setWindowIcon(platform::ProgramIcon(PENTARC_APP_ID, pictures));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Introduce(application);
    TForm1 Form1;
    Form1.show();
    // With no window manager nothing else makes the window active, and keys would reach no
    // control; under one this changes nothing.
    Form1.activateWindow();
    return application.exec();
}
