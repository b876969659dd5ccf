#include "licences.h"

#include <QCoreApplication>
#include <QDir>

// The packages put them in licenses\ beside pentarc.exe, wherever it was unpacked or installed.
QString platform::LicenceFolder()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + "/licenses");
}
