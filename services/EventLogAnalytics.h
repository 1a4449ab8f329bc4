#pragma once

#include "platform/FileStore.h"
#include "services/Analytics.h"

#include <QByteArrayList>

#include <atomic>
#include <optional>

// Analytics that stay on the device: while collection is on, each event is
// one JSON line, {"event":"search","time":"2024-02-10T09:30:00.000Z"},
// appended to a file of the data folder. The file is kept under `capBytes`
// by dropping its oldest lines, and rewritten whole at each event. Events
// logged while collection is off are dropped.
class EventLogAnalytics final : public Analytics {
public:
    static constexpr const char* fileName = "analytics-events.jsonl";
    static constexpr qsizetype defaultCapBytes = 64 * 1024;

    explicit EventLogAnalytics(FileStore& files, qsizetype capBytes = defaultCapBytes);

    void setCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    void logEvent(const QString& name) override;

private:
    void loadLines();

    FileStore& files_;
    const qsizetype capBytes_;
    std::atomic<bool> collecting_ = false;
    // The file's lines, each with its line break, read at the first event.
    std::optional<QByteArrayList> lines_;
    qsizetype bytes_ = 0;
};
