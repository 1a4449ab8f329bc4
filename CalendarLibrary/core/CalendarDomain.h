#pragma once

#include "core/LocalDateTime.h"

// The days the calendar is made for, 1900-01-01 to 2100-12-31: the lunar
// table starts on the first. setDate checks no date; callers keep theirs
// inside.
//
//   almanac::CalendarDomain::contains(LocalDateTime::fromCivil(2100, 12, 31, 23, 59))  // true
//   almanac::CalendarDomain::contains(LocalDateTime::fromCivil(2101, 1, 1))            // false
//   almanac::CalendarDomain::lastDay.year() == almanac::CalendarDomain::lastYear                //
//   true
//
// Any time of day counts: the test is on the calendar day.
namespace almanac::CalendarDomain {

inline constexpr int firstYear = 1900;
inline constexpr int lastYear = 2100;
inline constexpr LocalDateTime firstDay = LocalDateTime::fromCivil(firstYear, 1, 1);
inline constexpr LocalDateTime lastDay = LocalDateTime::fromCivil(lastYear, 12, 31);

// Compared without date() so a tick count below zero stays outside.
constexpr bool contains(LocalDateTime t) noexcept {
    return t >= firstDay && t < lastDay.addDays(1);
}

} // namespace almanac::CalendarDomain
