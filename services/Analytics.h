#pragma once

#include <QString>

// The analytics service: named events without parameters, such as "search",
// recorded only while event collection is on. The start-up switches
// collection on from the thread its dependency check finishes on, so
// setCollectionEnabled() may be called from any thread.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void setCollectionEnabled(bool enabled) = 0;
    virtual void logEvent(const QString& name) = 0;
};
