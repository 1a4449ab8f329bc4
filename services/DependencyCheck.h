#pragma once

#include <QString>

#include <functional>

// What the analytics services need on the device.
struct DependencyStatus {
    bool available = false;
    // Why they are not available; empty when they are.
    QString reason;

    // "Available", or "Unavailable (" + reason + ")".
    QString text() const;
};

// Checks, and where it can fixes, what the analytics services need. The
// check runs off the main thread and `done` is called on the thread it
// finished on, so `done` may only call the services.
class DependencyCheck {
public:
    using Done = std::function<void(const DependencyStatus&)>;

    virtual ~DependencyCheck() = default;
    virtual void check(Done done) = 0;
};
