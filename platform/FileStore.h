#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Whole-file reads and writes in one of the app's folders, by plain file
// name. A write replaces the file as a whole or not at all: a write cut short
// leaves the previous content in place.
class FileStore {
public:
    virtual ~FileStore() = default;

    // The full path of the named file, as log lines give it.
    virtual QString pathOf(const QString& name) const = 0;
    // The whole content, or nullopt with `error` saying why (a missing file
    // included).
    virtual std::optional<QByteArray> read(const QString& name, QString& error) const = 0;
    // Creates or replaces the file; false with `error` saying why.
    virtual bool write(const QString& name, const QByteArray& content, QString& error) = 0;
};
