#include "DesktopAddressOpener.h"

#include "Log.h"

#include <QDesktopServices>

void DesktopAddressOpener::open(const QUrl& address) {
    if (!QDesktopServices::openUrl(address))
        Log::error(QStringLiteral("Could not open %1").arg(address.toString()));
}

AddressOpener& DesktopAddressOpener::shared() {
    static DesktopAddressOpener opener;
    return opener;
}
