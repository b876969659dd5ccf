// The same five controls as Pentarc's window, made directly in Qt code with nothing of
// Pentarc's own: the floor for what this content costs to start, beside the one-button
// baseline.

#include "memotext.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Direct");
    window.resize(559, 390);
    QLabel picture(&window);
    picture.setGeometry(280, 16, 237, 121);
    picture.setPixmap(QPixmap(":/reference.png"));
    QWidget area(&window);
    area.setGeometry(288, 216, 249, 121);
    QPushButton button("Draw rings", &window);
    button.setGeometry(344, 160, 75, 25);
    QLabel link("Copyright", &window);
    link.setGeometry(0, 370, 559, 20);
    QPlainTextEdit memo(&window);
    memo.setGeometry(16, 16, 233, 321);
    memo.setPlainText(MemoText);
    window.show();
    return application.exec();
}
