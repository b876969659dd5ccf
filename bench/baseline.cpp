// The least Qt Widgets program that shows text, for comparison: a window of Pentarc's size
// holding one push button where Pentarc has its own.

#include "formgeometry.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Baseline");
    window.resize(form::Form1Geometry.size());
    QPushButton button(form::Button1Text, &window);
    button.setGeometry(form::Button1Geometry);
    window.show();
    return application.exec();
}
