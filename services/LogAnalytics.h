#pragma once

#include "services/Analytics.h"

// Writes each event to the app's log, and sends nothing anywhere.
class LogAnalytics final : public Analytics {
public:
    void logEvent(const QString& name) override;
};
