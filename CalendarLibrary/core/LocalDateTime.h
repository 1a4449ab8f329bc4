#pragma once

#include <compare>
#include <cstdint>
#include <string>

// A local civil date and time counted in 100-ns ticks since 0001-01-01
// 00:00:00 of the proleptic Gregorian calendar. The default value is that
// zero date, which the engine uses where a solar term is missing.
//
//   auto t = LocalDateTime::fromCivil(2024, 2, 4, 16, 27);
//   t.addDays(1).day()                 // 5, still 16:27
//   LocalDateTime::wholeDaysBetween(a, b)  // fraction dropped toward zero
//   t.dayOfWeek()                      // 0 = Sunday
//   t.toString()                       // "2/4/2024 4:27:00 PM"
//   t.toIsoString()                    // "2024-02-04T16:27:00"
//
// Validity is asked on purpose with isValidCivil(); fromCivil() expects a
// valid date and does not normalise.
class LocalDateTime {
public:
    static constexpr std::int64_t ticksPerSecond = 10'000'000;
    static constexpr std::int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr std::int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr std::int64_t ticksPerDay = 24 * ticksPerHour;
    // 9999-12-31 is the last day: 3,652,059 days of 8.64e11 ticks fit easily.
    static_assert(sizeof(std::int64_t) * 8 == 64);

    constexpr LocalDateTime() noexcept = default;
    constexpr explicit LocalDateTime(std::int64_t ticks) noexcept
        : ticks_(ticks) {}

    static constexpr bool isLeapYear(int y) noexcept {
        return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    }
    static constexpr int daysInMonth(int y, int m) noexcept {
        constexpr int k_days_per_month[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        return m == 2 && isLeapYear(y) ? 29 : k_days_per_month[m - 1];
    }
    static constexpr bool isValidCivil(int y, int mo, int d, int h = 0, int mi = 0,
                                       int s = 0) noexcept {
        return y >= 1 && y <= 9999 && mo >= 1 && mo <= 12 && d >= 1 && d <= daysInMonth(y, mo) &&
               h >= 0 && h <= 23 && mi >= 0 && mi <= 59 && s >= 0 && s <= 59;
    }

    static constexpr LocalDateTime fromCivil(int y, int mo, int d, int h = 0, int mi = 0,
                                             int s = 0) noexcept {
        return LocalDateTime(daysFromCivil(y, mo, d) * ticksPerDay + h * ticksPerHour +
                             mi * ticksPerMinute + s * ticksPerSecond);
    }

    constexpr std::int64_t ticks() const noexcept { return ticks_; }

    // Whole days since 0001-01-01; the time of day is dropped.
    constexpr std::int64_t serialDay() const noexcept { return ticks_ / ticksPerDay; }

    constexpr int year() const noexcept { return civil().y; }
    constexpr int month() const noexcept { return civil().m; }
    constexpr int day() const noexcept { return civil().d; }
    constexpr int hour() const noexcept { return int(timeOfDay() / ticksPerHour); }
    constexpr int minute() const noexcept { return int(timeOfDay() / ticksPerMinute % 60); }
    constexpr int second() const noexcept { return int(timeOfDay() / ticksPerSecond % 60); }
    constexpr std::int64_t timeOfDay() const noexcept { return ticks_ % ticksPerDay; }

    // 0001-01-01 was a Monday.
    constexpr int dayOfWeek() const noexcept { return int((serialDay() + 1) % 7); }

    constexpr LocalDateTime date() const noexcept { return LocalDateTime(ticks_ - timeOfDay()); }
    constexpr LocalDateTime addDays(std::int64_t n) const noexcept {
        return LocalDateTime(ticks_ + n * ticksPerDay);
    }
    constexpr LocalDateTime addTicks(std::int64_t n) const noexcept {
        return LocalDateTime(ticks_ + n);
    }

    // (to - from) in whole days, the fraction dropped toward zero.
    static constexpr std::int64_t wholeDaysBetween(LocalDateTime from, LocalDateTime to) noexcept {
        return (to.ticks_ - from.ticks_) / ticksPerDay;
    }

    friend constexpr auto operator<=>(LocalDateTime, LocalDateTime) = default;

    // month/day/year h:mm:ss AM|PM, the year in four digits and the rest
    // without leading zeros: "2/4/2024 4:27:00 PM", "1/1/0001 12:00:00 AM".
    std::string toString() const;
    // yyyy-MM-ddTHH:mm:ss: "2024-02-04T16:27:00".
    std::string toIsoString() const;
    // The same isoLength characters written to `out`, without allocating;
    // for the years 1-9999 only.
    static constexpr std::size_t isoLength = 19;
    void isoChars(char* out) const noexcept;

private:
    struct Civil {
        int y, m, d;
    };

    // Days from 0001-01-01 to y-m-d, after H. Hinnant's days_from_civil with
    // eras of 400 years starting on 1 March.
    static constexpr std::int64_t daysFromCivil(int y, int m, int d) noexcept {
        y -= m <= 2;
        const int era = y / 400;                                         // 0..24 for y in 0..9999
        const int yoe = y - era * 400;                                   // [0, 399]
        const int doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1; // [0, 365]
        const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;           // [0, 146096]
        return std::int64_t(era) * 146097 + doe - 306;                   // 0000-03-01 is -306
    }

    constexpr Civil civil() const noexcept {
        const std::int64_t z = serialDay() + 306; // days since 0000-03-01
        const std::int64_t era = z / 146097;      // z >= 0 in the valid range
        const int doe = int(z - era * 146097);    // [0, 146096]
        const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365; // [0, 399]
        const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);               // [0, 365]
        const int mp = (5 * doy + 2) / 153;                                    // [0, 11], March = 0
        const int d = doy - (153 * mp + 2) / 5 + 1;                            // [1, 31]
        const int m = mp < 10 ? mp + 3 : mp - 9;                               // [1, 12]
        return {int(era * 400) + yoe + (m <= 2), m, d};
    }

    std::int64_t ticks_ = 0;
};

static_assert(LocalDateTime::fromCivil(1, 1, 1).ticks() == 0);
static_assert(LocalDateTime::fromCivil(2024, 2, 29).addDays(1).month() == 3);
static_assert(LocalDateTime::fromCivil(2024, 2, 4).dayOfWeek() == 0);
static_assert(LocalDateTime::fromCivil(1900, 1, 1).dayOfWeek() == 1);
