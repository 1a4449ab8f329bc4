#pragma once

#include <QString>

// The platform's persistent store of integer settings.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual int readInt(const QString& key, int fallback) const = 0;
    virtual void writeInt(const QString& key, int value) = 0;
};
