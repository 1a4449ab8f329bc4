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
    EngineHooks::setLogSink([](LogLevel level, const std::string& line) {
        const QString text = QString::fromStdString(line);
        level == LogLevel::Error ? error(text) : info(text);
    });
}
