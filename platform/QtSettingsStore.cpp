#include "platform/QtSettingsStore.h"

#include "platform/Log.h"

#include <algorithm>
#include <limits>

QtSettingsStore::QtSettingsStore(const QString& iniFile)
    : settings_(iniFile, QSettings::IniFormat) {}

int QtSettingsStore::readInt(const QString& key, int fallback) const {
    bool ok = false;
    const qlonglong value = settings_.value(key).toLongLong(&ok);
    if (!ok)
        return fallback;
    return int(std::clamp<qlonglong>(value, std::numeric_limits<int>::min(),
                                     std::numeric_limits<int>::max()));
}

void QtSettingsStore::writeInt(const QString& key, int value) {
    settings_.setValue(key, value);
    sync();
}

QString QtSettingsStore::readText(const QString& key, const QString& fallback) const {
    const QVariant value = settings_.value(key);
    return value.isValid() ? value.toString() : fallback;
}

void QtSettingsStore::writeText(const QString& key, const QString& value) {
    settings_.setValue(key, value);
    sync();
}

void QtSettingsStore::sync() {
    settings_.sync();
    if (settings_.status() == QSettings::NoError || failureLogged_)
        return;
    failureLogged_ = true;
    Log::error(QStringLiteral("Settings cannot be saved to %1 (%2); changes last until the app "
                              "quits")
                   .arg(settings_.fileName(), settings_.status() == QSettings::AccessError
                                                  ? QStringLiteral("access error")
                                                  : QStringLiteral("format error")));
}
