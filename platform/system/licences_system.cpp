#include "licences.h"

// Debian's copies of the licences its packages come under, the LGPL-3 and GPL-3 among them.
QString platform::LicenceFolder()
{
    return QStringLiteral("/usr/share/common-licenses");
}
