#include "platform/Clock.h"

#include <QDateTime>

namespace {
std::optional<LocalDateTime>& pinned() {
    static std::optional<LocalDateTime> value;
    return value;
}
} // namespace

LocalDateTime Clock::now() {
    if (pinned())
        return *pinned();
    const QDateTime t = QDateTime::currentDateTime();
    const QDate d = t.date();
    const QTime time = t.time();
    return LocalDateTime::fromCivil(d.year(), d.month(), d.day(), time.hour(), time.minute(),
                                    time.second())
        .addTicks(std::int64_t(time.msec()) * 10'000);
}

void Clock::pin(std::optional<LocalDateTime> fixed) {
    pinned() = fixed;
}
