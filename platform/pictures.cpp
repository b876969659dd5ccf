#include "pictures.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

QImage platform::ReadPicture(const QString &path)
{
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QIcon platform::ProgramIcon(const QString &id, const QStringList &pictures)
{
    if (QIcon::hasThemeIcon(id))
        return QIcon::fromTheme(id);
    QIcon icon;
    for (const QString &path : pictures)
        icon.addPixmap(QPixmap::fromImage(ReadPicture(path)));
    return icon;
}
