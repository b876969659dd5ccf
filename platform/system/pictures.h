#pragma once

#include <QIcon>
#include <QImage>
#include <QList>

namespace platform {

// Reads one of the program's own pictures, in the format its file name ends with. Unlike
// QImage's own loading it does not ask each of Qt's image plugins whether it knows the format,
// which loads them all (some milliseconds at start-up) for a picture that is known to be PNG.
QImage ReadPicture(const QString &path);

// An icon made of the program's own pictures at these sizes (in pixels), whose paths are
// `pictures` with the size put in for %1.
QIcon IconOfSizes(const QList<int> &sizes, const QString &pictures);

} // namespace platform
