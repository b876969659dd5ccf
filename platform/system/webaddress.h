#pragma once

class QUrl;

namespace platform {

// Asks the desktop to open the address in the user's browser and returns at once. Whether
// anything could open it is the desktop's business: nothing is reported.
void OpenWebAddress(const QUrl &address);

} // namespace platform
