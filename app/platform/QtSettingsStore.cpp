#include "platform/QtSettingsStore.h"

int QtSettingsStore::readInt(const QString& key, int fallback) const {
    bool ok = false;
    const int value = settings_.value(key).toInt(&ok);
    return ok ? value : fallback;
}

void QtSettingsStore::writeInt(const QString& key, int value) {
    settings_.setValue(key, value);
    settings_.sync();
}

QString QtSettingsStore::readText(const QString& key, const QString& fallback) const {
    const QVariant value = settings_.value(key);
    return value.isValid() ? value.toString() : fallback;
}

void QtSettingsStore::writeText(const QString& key, const QString& value) {
    settings_.setValue(key, value);
    settings_.sync();
}
