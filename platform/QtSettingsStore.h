#pragma once

#include "platform/SettingsStore.h"

#include <QSettings>

// Settings kept by QSettings under the application's name, or in the given
// INI file. A store that cannot be written keeps working in memory for the
// run; the first failed write is logged, the later ones are not.
class QtSettingsStore final : public SettingsStore {
public:
    QtSettingsStore() = default;
    explicit QtSettingsStore(const QString& iniFile);

    // An integer beyond the range of int reads as the nearest int.
    int readInt(const QString& key, int fallback) const override;
    void writeInt(const QString& key, int value) override;
    QString readText(const QString& key, const QString& fallback) const override;
    void writeText(const QString& key, const QString& value) override;

private:
    void sync();

    QSettings settings_;
    bool failureLogged_ = false;
};
