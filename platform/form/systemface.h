#pragma once

#include <QString>

class QLocale;

namespace platform {

// The face the system sets text in for `language` by default, as its font settings choose it
// for that language; empty where it names none.
QString SystemFaceFor(const QLocale &language);

} // namespace platform
