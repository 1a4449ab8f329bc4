#include "platform/QtResourceReader.h"

#include "EngineHooks.h"

#include <QFile>
#include <QString>

void QtResourceReader::install() {
    EngineHooks::setResourceReader([](const std::string& name) -> std::optional<std::string> {
        // Only plain names: a name must not reach outside the resource folder.
        const QString file = QString::fromStdString(name);
        if (file.isEmpty() || file.contains(u'/') || file.contains(u'\\') || file == u".." ||
            file == u".")
            return std::nullopt;
        QFile in(QStringLiteral(":/almanac/") + file);
        if (!in.open(QIODevice::ReadOnly))
            return std::nullopt;
        return in.readAll().toStdString();
    });
}
