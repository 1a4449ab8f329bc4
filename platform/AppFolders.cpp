#include "platform/AppFolders.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString ensured(QStandardPaths::StandardLocation location) {
    const QString path = QStandardPaths::writableLocation(location);
    QDir().mkpath(path);
    return path;
}
} // namespace

QString AppFolders::persistentData() {
    return ensured(QStandardPaths::AppDataLocation);
}

QString AppFolders::temporaryCache() {
    return ensured(QStandardPaths::CacheLocation);
}
