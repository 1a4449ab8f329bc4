#pragma once

#include "platform/SettingsStore.h"

#include <QSettings>

// Settings kept by QSettings under the application's name.
class QtSettingsStore final : public SettingsStore {
public:
    int readInt(const QString& key, int fallback) const override;
    void writeInt(const QString& key, int value) override;
    QString readText(const QString& key, const QString& fallback) const override;
    void writeText(const QString& key, const QString& value) override;

private:
    QSettings settings_;
};
