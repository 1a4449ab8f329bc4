#include "services/FolderDependencyCheck.h"

#include <QDir>
#include <QTemporaryFile>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

namespace {

DependencyStatus checkFolders(const QStringList& folders) {
    for (const QString& folder : folders) {
        if (!QDir().mkpath(folder))
            return {false, u"cannot create the folder "_s + folder};
        QTemporaryFile probe(folder + u"/.probe-XXXXXX"_s);
        if (!probe.open())
            return {false,
                    u"cannot write in the folder "_s + folder + u": "_s + probe.errorString()};
    }
    return {true, {}};
}

} // namespace

FolderDependencyCheck::FolderDependencyCheck(QStringList folders)
    : folders_(std::move(folders)) {}

void FolderDependencyCheck::check(Done done) {
    running_.addFuture(QtConcurrent::run(
        [folders = folders_, done = std::move(done)] { done(checkFolders(folders)); }));
}
