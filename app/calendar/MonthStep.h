#pragma once

#include "core/LocalDateTime.h"

#include <algorithm>

// Steps of whole months and years between calendar days, as the month
// calendar turns its pages. Every result is a day at midnight; the day of the
// month is kept where the target month has it and clamped to its last day
// otherwise, so 2024-02-29 ten years on is 2034-02-28 and 2024-01-31 a month
// on is 2024-02-29. Years must stay within 1 to 9999.
namespace MonthStep {

constexpr LocalDateTime firstDay(int year, int month) noexcept {
    return LocalDateTime::fromCivil(year, month, 1);
}

constexpr LocalDateTime lastDay(int year, int month) noexcept {
    return LocalDateTime::fromCivil(year, month, LocalDateTime::daysInMonth(year, month));
}

constexpr LocalDateTime addMonths(LocalDateTime day, int months) noexcept {
    const int index = day.year() * 12 + day.month() - 1 + months;
    const int year = index / 12;
    const int month = index % 12 + 1;
    return LocalDateTime::fromCivil(year, month,
                                    std::min(day.day(), LocalDateTime::daysInMonth(year, month)));
}

constexpr LocalDateTime addYears(LocalDateTime day, int years) noexcept {
    return addMonths(day, 12 * years);
}

} // namespace MonthStep

static_assert(MonthStep::addYears(LocalDateTime::fromCivil(2024, 2, 29), 10) ==
              LocalDateTime::fromCivil(2034, 2, 28));
static_assert(MonthStep::addYears(LocalDateTime::fromCivil(2024, 2, 29), -4) ==
              LocalDateTime::fromCivil(2020, 2, 29));
static_assert(MonthStep::addMonths(LocalDateTime::fromCivil(1900, 1, 31), -1) ==
              LocalDateTime::fromCivil(1899, 12, 31));
static_assert(MonthStep::lastDay(2100, 2) == LocalDateTime::fromCivil(2100, 2, 28));
