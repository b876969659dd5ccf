// The same five controls as Pentarc's window, with the same content, made directly in Qt code
// with nothing of Pentarc's own: the floor for what this content costs to start, beside the
// one-button baseline. It names the form's face and lets Qt's own substitution stand Liberation
// Sans in for it, the plain way; like Pentarc it reads its picture without asking every image
// plugin about the format, and takes the window's font as the application's.

#include "formgeometry.h"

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
    window.resize(form::Form1Geometry.size());
    QLabel picture(&window);
    picture.setGeometry(form::Image1Geometry);
    QImageReader reader(":/reference.png", "png");
    reader.setAutoDetectImageFormat(false);
    picture.setPixmap(QPixmap::fromImage(reader.read()));
    QWidget area(&window);
    area.setGeometry(form::Image2Geometry);
    QPushButton button(form::Button1Text, &window);
    button.setGeometry(form::Button1Geometry);
    QLabel link(QString::fromUtf8(form::StaticText1Text).arg(form::StaticText1Address), &window);
    link.setGeometry(form::StaticText1Geometry);
    link.setAlignment(Qt::AlignCenter);
    QFont linkFont("MS Sans Serif", 10);
    linkFont.setUnderline(true);
    link.setFont(linkFont);
    QPalette linkPalette = link.palette();
    linkPalette.setColor(QPalette::WindowText, QColor::fromRgb(form::StaticText1WindowTextColour));
    link.setPalette(linkPalette);
    link.setCursor(Qt::PointingHandCursor);
    QPlainTextEdit memo(&window);
    memo.setGeometry(form::Memo1Geometry);
    QPalette memoPalette = memo.palette();
    memoPalette.setColor(QPalette::Base, QColor::fromRgb(form::Memo1BaseColour));
    memoPalette.setColor(QPalette::Text, QColor::fromRgb(form::Memo1TextColour));
    memo.setPalette(memoPalette);
    memo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo.setPlainText(form::Memo1Text);
    window.show();
    return application.exec();
}
