// The same five controls as Pentarc's window, with the same content, made directly in Qt code
// with nothing of Pentarc's own: the floor for what this content costs to start, beside the
// one-button baseline. It names the form's face and lets Qt's own substitution stand Liberation
// Sans in for it, the plain way; like Pentarc it reads its picture without asking every image
// plugin about the format, and takes the window's font as the application's.

#include "memotext.h"

#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    const QFont font("MS Sans Serif", 8);
    QApplication::setFont(font);
    QWidget window;
    window.setWindowTitle("Direct");
    window.setFont(font);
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
    QLabel link(QString::fromUtf8(Credit), &window);
    link.setGeometry(0, 370, 559, 20);
    link.setAlignment(Qt::AlignCenter);
    QFont linkFont("MS Sans Serif", 10);
    linkFont.setUnderline(true);
    link.setFont(linkFont);
    QPalette linkPalette = link.palette();
    linkPalette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    link.setPalette(linkPalette);
    link.setCursor(Qt::PointingHandCursor);
    QPlainTextEdit memo(&window);
    memo.setGeometry(16, 16, 233, 321);
    QPalette memoPalette = memo.palette();
    memoPalette.setColor(QPalette::Base, QColor(255, 255, 221));
    memoPalette.setColor(QPalette::Text, Qt::black);
    memo.setPalette(memoPalette);
    memo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo.setPlainText(MemoText);
    window.show();
    return application.exec();
}
