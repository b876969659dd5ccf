#include "u_pentarc.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    TForm1 Form1;
    Form1.show();
    // With no window manager nothing else makes the window active, and keys would reach no
    // control; under one this changes nothing.
    Form1.activateWindow();
    return application.exec();
}
