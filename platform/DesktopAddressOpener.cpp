#include "platform/DesktopAddressOpener.h"

#include "platform/Log.h"

#include <QDesktopServices>

void DesktopAddressOpener::open(const QUrl& address) {
    if (!QDesktopServices::openUrl(address))
        Log::error(QStringLiteral("Could not open %1").arg(address.toString()));
}
