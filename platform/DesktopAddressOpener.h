#pragma once

#include "platform/AddressOpener.h"

// Hands the address to the desktop or phone through QDesktopServices.
class DesktopAddressOpener final : public AddressOpener {
public:
    void open(const QUrl& address) override;
};
