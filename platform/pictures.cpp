/*
 * Decodes pictures by file suffix, builds icons from them, and has Qt treat two widget classes as
 * graphics for assistive technology.
 */
#include "pictures.h"

#include <QAccessibleWidget>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>

QImage platform::ReadPicture(const QString &path)
{
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    // The suffix alone picks the decoder; a failed read gives a null image.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QIcon platform::IconOfSizes(const QList<int> &sizes, const QString &pictures)
{
    QIcon icon;
    // `pictures` holds a place marker: for 16, "a%1.png" becomes "a16.png".
    for (int size : sizes)
        icon.addPixmap(QPixmap::fromImage(ReadPicture(pictures.arg(size))));
    return icon;
}

namespace {

QAccessibleInterface *MakeGraphicAccessible(const QString &className, QObject *object)
{
    const bool picture = className == QLatin1String("PictureHolder") ||
                         className == QLatin1String("ReferencePicture");
    if (picture && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    // Null leaves the object to Qt's other factories.
    return nullptr;
}

} // namespace

void platform::ShowAsGraphic()
{
    // The static's initialiser runs once, however often this is called.
    static const bool installed = (QAccessible::installFactory(MakeGraphicAccessible), true);
    Q_UNUSED(installed)
}
