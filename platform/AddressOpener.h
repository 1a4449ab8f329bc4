#pragma once

#include <QUrl>

// Opens a web or store address; the platform's browser or store app takes over.
class AddressOpener {
public:
    virtual ~AddressOpener() = default;
    virtual void open(const QUrl& address) = 0;
};
