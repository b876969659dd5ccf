// Saves the window's reference picture, as the program draws it, at a device pixel ratio: as a
// PNG, or as its pixels as they lie in memory (.rgb32), rows of 32-bit 0xffRRGGBB, for the
// program to show as they are.
//   make_reference_picture OUTPUT.png|OUTPUT.rgb32 [RATIO]   (1 unless given)

#include "referencepicture.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const qreal ratio = argc == 3 ? QByteArray(argv[2]).toDouble() : 1.0;
    if (argc < 2 || argc > 3 || ratio <= 0) {
        std::fprintf(stderr, "usage: %s OUTPUT.png|OUTPUT.rgb32 [RATIO]\n", argv[0]);
        return 2;
    }
    const QImage picture = platform::DrawReferencePicture(ratio);
    if (!QByteArray(argv[1]).endsWith(".rgb32"))
        return picture.save(argv[1]) ? 0 : 1;
    QFile pixels(argv[1]);
    return pixels.open(QIODevice::WriteOnly) &&
                   pixels.write(reinterpret_cast<const char *>(picture.constBits()),
                                picture.sizeInBytes()) == picture.sizeInBytes()
               ? 0
               : 1;
}
