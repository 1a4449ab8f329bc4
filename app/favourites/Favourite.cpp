#include "favourites/Favourite.h"

#include <QDateTime>
#include <QTimeZone>

namespace {

constexpr std::int64_t k_file_time_epoch = LocalDateTime::fromCivil(1601, 1, 1).ticks();
constexpr std::int64_t k_unix_epoch = LocalDateTime::fromCivil(1970, 1, 1).ticks();
constexpr std::int64_t k_ticks_per_ms = 10'000;

// Seconds east of UTC that the device's rules give the local date-time.
int offsetOfLocal(LocalDateTime local) {
    const QDateTime t(QDate(local.year(), local.month(), local.day()),
                      QTime(local.hour(), local.minute(), local.second()), Qt::LocalTime);
    return t.offsetFromUtc();
}

// Seconds east of UTC of local time at the UTC instant.
int offsetAtUtc(std::int64_t utcTicks) {
    const std::int64_t sinceUnix = utcTicks - k_unix_epoch;
    // Whole milliseconds, rounded down also before 1970.
    const std::int64_t ms = sinceUnix >= 0 ? sinceUnix / k_ticks_per_ms
                                           : -((-sinceUnix + k_ticks_per_ms - 1) / k_ticks_per_ms);
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()).toLocalTime().offsetFromUtc();
}

} // namespace

Favourite Favourite::fromLocalDateTime(LocalDateTime local) {
    const std::int64_t utc =
        local.ticks() - std::int64_t(offsetOfLocal(local)) * LocalDateTime::ticksPerSecond;
    return {utc - k_file_time_epoch, QString()};
}

LocalDateTime Favourite::toLocalDateTime() const {
    const std::int64_t utc = date_time + k_file_time_epoch;
    return LocalDateTime(utc + std::int64_t(offsetAtUtc(utc)) * LocalDateTime::ticksPerSecond);
}
