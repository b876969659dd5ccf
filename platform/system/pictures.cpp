/*
 * Decodes pictures by their file suffix and gathers them, one per size, into an icon.
 */
#include "pictures.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

QImage platform::ReadPicture(const QString &path)
{
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    // With detection off, content that does not match the suffix gives a null image.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QIcon platform::IconOfSizes(const QList<int> &sizes, const QString &pictures)
{
    QIcon icon;
    for (int size : sizes)
        icon.addPixmap(QPixmap::fromImage(ReadPicture(pictures.arg(size))));
    return icon;
}
