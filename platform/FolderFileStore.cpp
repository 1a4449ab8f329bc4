#include "platform/FolderFileStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

bool isPlainName(const QString& name) {
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && name != u"." &&
           name != u"..";
}

} // namespace

FolderFileStore::FolderFileStore(QString folder)
    : folder_(std::move(folder)) {}

QString FolderFileStore::pathOf(const QString& name) const {
    return QDir(folder_).filePath(name);
}

std::optional<QByteArray> FolderFileStore::read(const QString& name, QString& error) const {
    if (!isPlainName(name)) {
        error = u"not a plain file name"_s;
        return std::nullopt;
    }
    const QString path = pathOf(name);
    const QFileInfo info(path);
    if (!info.exists()) {
        error = u"no such file"_s;
        return std::nullopt;
    }
    // A folder or a device in the file's place is not the app's file.
    if (!info.isFile()) {
        error = u"not a regular file"_s;
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return std::nullopt;
    }
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return std::nullopt;
    }
    return content;
}

bool FolderFileStore::write(const QString& name, const QByteArray& content, QString& error) {
    if (!isPlainName(name)) {
        error = u"not a plain file name"_s;
        return false;
    }
    if (!QDir().mkpath(folder_)) {
        error = u"cannot create the folder"_s;
        return false;
    }
    QSaveFile file(pathOf(name));
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    if (file.write(content) != content.size()) {
        error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}
