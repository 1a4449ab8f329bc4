#pragma once

#include <QString>

// The analytics service as the screens use it: named events without
// parameters, such as "search".
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void logEvent(const QString& name) = 0;
};
