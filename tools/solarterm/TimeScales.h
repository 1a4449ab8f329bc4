#pragma once

#include "core/LocalDateTime.h"

// From Terrestrial Time to the civil time of China (UTC+8).
//
// UTC follows the almanac offices: before 1972 it is taken as UT1
// (TT - Delta T); from 1972 to the end of the announced leap seconds it is TAI
// less the leap seconds (TT = TAI + 32.184 s); beyond, it is taken as the
// extrapolated UT1 again, which UTC will follow to within 0.9 s.
namespace solarterm {

// UTC - TT in seconds at the given TT Julian date.
double utcMinusTT(double jdTT) noexcept;

// The decimal Gregorian year of a Julian date, close enough for Delta T.
double decimalYear(double jd) noexcept;

// The Julian date of the start of a civil day.
double julianDate(int year, int month, int day) noexcept;

// China Standard Time of a TT instant, rounded to the nearest second.
LocalDateTime chinaStandardTime(double jdTT) noexcept;

} // namespace solarterm
