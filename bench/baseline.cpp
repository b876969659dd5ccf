// The least Qt Widgets program that shows text, for comparison: a window of Pentarc's size
// holding one push button where Pentarc has its own.

#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Baseline");
    window.resize(559, 390);
    QPushButton button("Draw rings", &window);
    button.setGeometry(344, 160, 75, 25);
    window.show();
    return application.exec();
}
