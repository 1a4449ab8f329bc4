#pragma once

#include <QString>

// The platform's persistent store of settings: integers and texts by key.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual int readInt(const QString& key, int fallback) const = 0;
    virtual void writeInt(const QString& key, int value) = 0;
    virtual QString readText(const QString& key, const QString& fallback) const = 0;
    virtual void writeText(const QString& key, const QString& value) = 0;
};
