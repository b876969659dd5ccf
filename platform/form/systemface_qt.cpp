#include "systemface.h"

#include <QFontDatabase>

// Where the system names its text face by a face's own name, as Windows does.
QString platform::SystemFaceFor(const QLocale & /*language*/)
{
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}
