#pragma once

#include <QString>

namespace platform {

// The folder that holds the texts of the licences the program and Qt come under, as the user
// would open it: the one beside the program that the Windows packages carry; elsewhere the
// system's, whose Qt the program uses.
QString LicenceFolder();

} // namespace platform
