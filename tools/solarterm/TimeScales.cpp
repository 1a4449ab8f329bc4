#include "TimeScales.h"

#include "Astro.h"
#include "DeltaT.h"
#include "LeapSeconds.h"

#include <cmath>
#include <iterator>

namespace solarterm {
namespace {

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
    const LeapSecondStep& first = *std::begin(leapSecondSteps);
    if (jdTT >= julianDate(first.year, first.month, 1) &&
        jdTT < julianDate(leapSecondsKnownUntilYear, 1, 1)) {
        int taiMinusUtc = first.taiMinusUtc;
        for (const LeapSecondStep& step : leapSecondSteps) {
            // Compared in TT: the step's TT is its UTC plus the new offset.
            const double stepTT = julianDate(step.year, step.month, 1) +
                                  (step.taiMinusUtc + ttMinusTai) / secondsPerDay;
            if (jdTT >= stepTT)
                taiMinusUtc = step.taiMinusUtc;
        }
        return -(ttMinusTai + taiMinusUtc);
    }
    return -deltaT(decimalYear(jdTT));
}

LocalDateTime chinaStandardTime(double jdTT) noexcept {
    const double utc = jdTT + utcMinusTT(jdTT) / secondsPerDay;
    const double seconds = (utc - k_jd_of_tick_zero) * secondsPerDay + k_china_offset_seconds;
    return LocalDateTime(std::llround(seconds) * LocalDateTime::ticksPerSecond);
}

} // namespace solarterm
