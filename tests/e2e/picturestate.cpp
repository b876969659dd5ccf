// Prints the state of a run that the drawing area shows in a saved picture, as a number
// (-1 blank, 0 to 9, -2 none), so that pictures of a run can be checked before they are kept.
//   picture_state PICTURE.png [X Y]    the area's top-left corner in the picture (0 0)

#include "areastate.h"

#include <QByteArray>
#include <QImage>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QTextStream err(stderr);
    if (argc != 2 && argc != 4) {
        err << "usage: picture_state PICTURE.png [X Y]\n";
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        err << "picture_state: cannot read " << argv[1] << "\n";
        return 1;
    }
    const QPoint origin =
        argc == 4 ? QPoint(QByteArray(argv[2]).toInt(), QByteArray(argv[3]).toInt()) : QPoint();
    QTextStream(stdout) << screenprobe::AreaState(picture, origin) << "\n";
    return 0;
}
