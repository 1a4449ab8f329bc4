#include "services/LogAnalytics.h"

#include "platform/Log.h"

void LogAnalytics::logEvent(const QString& name) {
    Log::info(QStringLiteral("Analytics event: %1").arg(name));
}
