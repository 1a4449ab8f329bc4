#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <functional>

enum class FetchStatus { Success, Failure, Pending };

// "Success", "Failure" or "Pending".
QString fetchStatusName(FetchStatus status);

// How a fetch ended. A task that was cut short (a timeout, an abort) has not
// completed and its status stays Pending.
struct FetchTask {
    bool completed = false;
    FetchStatus lastFetchStatus = FetchStatus::Pending;
    // When the last successful fetch finished.
    QDateTime fetchTime;
};

// Settings kept outside the app: fetched, then activated, and only then
// seen in values(). A failed fetch leaves the active values as they were.
class RemoteSettings {
public:
    using Fetched = std::function<void(const FetchTask&)>;
    using Activated = std::function<void()>;

    virtual ~RemoteSettings() = default;
    // May be called from any thread; `done` runs on the main thread.
    virtual void fetch(Fetched done) = 0;
    // Main thread; `done` runs on the main thread once the values are in.
    virtual void activate(Activated done) = 0;
    virtual QJsonObject values() const = 0;
};
