#pragma once

#include "SettingsStore.h"

#include <QSettings>

// Integer settings kept by QSettings under the application's name.
class QtSettingsStore final : public SettingsStore {
public:
    int readInt(const QString& key, int fallback) const override;
    void writeInt(const QString& key, int value) override;

    // The store the app uses when nothing else is set.
    static SettingsStore& shared();

private:
    QSettings settings_;
};
