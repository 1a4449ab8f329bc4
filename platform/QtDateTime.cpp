#include "platform/QtDateTime.h"

namespace QtDateTime {

namespace {
constexpr std::int64_t k_ticks_per_ms = 10'000;
}

QDateTime toQt(LocalDateTime local) {
    const int ms = int(local.timeOfDay() / k_ticks_per_ms % 1000);
    return QDateTime(QDate(local.year(), local.month(), local.day()),
                     QTime(local.hour(), local.minute(), local.second(), ms), Qt::LocalTime);
}

LocalDateTime fromQt(const QDateTime& local) {
    const QDate d = local.date();
    const QTime t = local.time();
    return LocalDateTime::fromCivil(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second())
        .addTicks(std::int64_t(t.msec()) * k_ticks_per_ms);
}

} // namespace QtDateTime
