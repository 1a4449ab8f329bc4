#include "platform/Log.h"

#include "core/EngineHooks.h"

Q_LOGGING_CATEGORY(almanacLog, "almanac")

void Log::info(const QString& line) {
    qCInfo(almanacLog).noquote() << line;
}

void Log::error(const QString& line) {
    qCCritical(almanacLog).noquote() << line;
}

void Log::install() {
    almanac::EngineHooks::setLogSink([](almanac::LogLevel level, const std::string& line) {
        const QString text = QString::fromStdString(line);
        level == almanac::LogLevel::Error ? error(text) : info(text);
    });
}
