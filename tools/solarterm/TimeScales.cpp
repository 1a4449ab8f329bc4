#include "TimeScales.h"

#include "Astro.h"
#include "DeltaT.h"

#include <cmath>
#include <iterator>

namespace solarterm {
namespace {

// TAI - UTC from each date on (IERS Bulletin C), 0 h UTC of the first day.
struct LeapSecondStep {
    int year, month;
    int taiMinusUtc;
};

constexpr LeapSecondStep k_leap_seconds[] = {
    {1972, 1, 10}, {1972, 7, 11}, {1973, 1, 12}, {1974, 1, 13}, {1975, 1, 14}, {1976, 1, 15},
    {1977, 1, 16}, {1978, 1, 17}, {1979, 1, 18}, {1980, 1, 19}, {1981, 7, 20}, {1982, 7, 21},
    {1983, 7, 22}, {1985, 7, 23}, {1988, 1, 24}, {1990, 1, 25}, {1991, 1, 26}, {1992, 7, 27},
    {1993, 7, 28}, {1994, 7, 29}, {1996, 1, 30}, {1997, 7, 31}, {1999, 1, 32}, {2006, 1, 33},
    {2009, 1, 34}, {2012, 7, 35}, {2015, 7, 36}, {2017, 1, 37},
};

constexpr double k_tt_minus_tai = 32.184;
// Julian date of 0001-01-01 00:00, the zero of LocalDateTime.
constexpr double k_jd_of_tick_zero = 1721425.5;
constexpr double k_china_offset_seconds = 8.0 * 3600.0;

} // namespace

double decimalYear(double jd) noexcept {
    return 2000.0 + (jd - 2451544.5) / 365.2425;
}

double julianDate(int year, int month, int day) noexcept {
    return k_jd_of_tick_zero + double(LocalDateTime::fromCivil(year, month, day).serialDay());
}

double utcMinusTT(double jdTT) noexcept {
    const double year = decimalYear(jdTT);
    const LeapSecondStep& first = *std::begin(k_leap_seconds);
    if (jdTT >= julianDate(first.year, first.month, 1) && year <= lastObservedDeltaTYear()) {
        int taiMinusUtc = first.taiMinusUtc;
        for (const LeapSecondStep& step : k_leap_seconds) {
            // Compared in TT: the step's TT is its UTC plus the new offset.
            const double stepTT = julianDate(step.year, step.month, 1) +
                                  (step.taiMinusUtc + k_tt_minus_tai) / secondsPerDay;
            if (jdTT >= stepTT)
                taiMinusUtc = step.taiMinusUtc;
        }
        return -(k_tt_minus_tai + taiMinusUtc);
    }
    return -deltaT(year);
}

LocalDateTime chinaStandardTime(double jdTT) noexcept {
    const double utc = jdTT + utcMinusTT(jdTT) / secondsPerDay;
    const double seconds = (utc - k_jd_of_tick_zero) * secondsPerDay + k_china_offset_seconds;
    return LocalDateTime(std::llround(seconds) * LocalDateTime::ticksPerSecond);
}

} // namespace solarterm
