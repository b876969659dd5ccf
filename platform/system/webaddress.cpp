/*
 * Hands the address to the desktop's handler and drops the result openUrl returns.
 */
#include "webaddress.h"

#include <QDesktopServices>
#include <QUrl>

void platform::OpenWebAddress(const QUrl &address)
{
    QDesktopServices::openUrl(address);
}
