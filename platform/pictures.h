#pragma once

#include <QIcon>
#include <QImage>
#include <QStringList>

namespace platform {

// Reads one of the program's own pictures, in the format its file name ends with. Unlike
// QImage's own loading it does not ask each of Qt's image plugins whether it knows the format,
// which loads them all (some milliseconds at start-up) for a picture that is known to be PNG.
QImage ReadPicture(const QString &path);

// The desktop theme's icon of this id where the theme has one, as on an installed system;
// otherwise one made of these pictures, one per size.
QIcon ProgramIcon(const QString &id, const QStringList &pictures);

} // namespace platform
