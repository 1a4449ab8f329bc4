#include "platform/QtResourceReader.h"

#include "core/EngineHooks.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

void QtResourceReader::install() {
    almanac::EngineHooks::setResourceReader(
        [](const std::string& name) -> std::optional<std::string> {
            // Only plain names: a name must not reach outside the resource folder.
            const QString file = QString::fromStdString(name);
            if (file.isEmpty() || file.contains(u'/') || file.contains(u'\\') || file == u".." ||
                file == u".")
                return std::nullopt;
            const QString path = QStringLiteral(":/almanac/") + file;
            if (!QFileInfo(path).isFile())
                return std::nullopt;
            QFile in(path);
            if (!in.open(QIODevice::ReadOnly))
                return std::nullopt;
            const QByteArray text = in.read(qint64(almanac::EngineHooks::maxResourceBytes) + 1);
            if (qsizetype(text.size()) > qsizetype(almanac::EngineHooks::maxResourceBytes)) {
                almanac::EngineHooks::logError(
                    "Cannot read resource " + name + ": larger than " +
                    std::to_string(almanac::EngineHooks::maxResourceBytes) + " bytes");
                return std::nullopt;
            }
            return text.toStdString();
        });
}
