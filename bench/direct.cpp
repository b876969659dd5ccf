// The same five controls as Pentarc's window, made directly in Qt code with nothing of
// Pentarc's own: the floor for what this content costs to start, beside the one-button
// baseline. Like Pentarc it reads its picture without asking every image plugin about the
// format, and takes the window's face as the application's font.

#include "memotext.h"

#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QFont font = QGuiApplication::font();
    font.setFamilies({"Liberation Sans"});
    QGuiApplication::setFont(font);
    QWidget window;
    window.setWindowTitle("Direct");
    window.resize(559, 390);
    QLabel picture(&window);
    picture.setGeometry(280, 16, 237, 121);
    QImageReader reader(":/reference.png", "png");
    reader.setAutoDetectImageFormat(false);
    picture.setPixmap(QPixmap::fromImage(reader.read()));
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
