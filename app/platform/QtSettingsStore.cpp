#include "QtSettingsStore.h"

int QtSettingsStore::readInt(const QString& key, int fallback) const {
    bool ok = false;
    const int value = settings_.value(key).toInt(&ok);
    return ok ? value : fallback;
}

void QtSettingsStore::writeInt(const QString& key, int value) {
    settings_.setValue(key, value);
    settings_.sync();
}

SettingsStore& QtSettingsStore::shared() {
    static QtSettingsStore store;
    return store;
}
