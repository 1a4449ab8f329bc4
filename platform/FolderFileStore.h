#pragma once

#include "platform/FileStore.h"

// The files of one folder on disk. Writes go to a temporary file in the same
// folder that is renamed over the old one (QSaveFile), so a crash, a kill or
// a full disk during a write never leaves a half-written file. Names are
// plain file names: one that reaches outside the folder is refused.
class FolderFileStore final : public FileStore {
public:
    explicit FolderFileStore(QString folder);

    QString pathOf(const QString& name) const override;
    std::optional<QByteArray> read(const QString& name, QString& error) const override;
    bool write(const QString& name, const QByteArray& content, QString& error) override;

private:
    QString folder_;
};
