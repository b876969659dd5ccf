// Saves the window's reference picture, as the program draws it, at a device pixel ratio:
//   make_reference_picture OUTPUT.png [RATIO]   (1 unless given)

#include "referencepicture.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const qreal ratio = argc == 3 ? QByteArray(argv[2]).toDouble() : 1.0;
    if (argc < 2 || argc > 3 || ratio <= 0) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [RATIO]\n", argv[0]);
        return 2;
    }
    return platform::DrawReferencePicture(ratio).save(argv[1]) ? 0 : 1;
}
