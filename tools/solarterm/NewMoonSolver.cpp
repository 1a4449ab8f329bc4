#include "NewMoonSolver.h"

#include "Astro.h"
#include "LunarLongitude.h"
#include "Secant.h"
#include "SolarLongitude.h"
#include "TimeScales.h"

#include <cmath>

namespace solarterm {
namespace {

// The mean new moon of 2000 January 6 and the mean synodic month (Meeus,
// Astronomical Algorithms, ch. 49). A true new moon lies within about 15
// hours of its mean one.
constexpr double k_mean_new_moon_2000 = 2451550.09766;
constexpr double k_synodic_month_days = 29.530588861;
constexpr double k_mean_rate = twoPi / k_synodic_month_days; // radians per day

double meanNewMoon(int lunation) noexcept {
    return k_mean_new_moon_2000 + lunation * k_synodic_month_days;
}

} // namespace

double lunarElongation(double jdTT) noexcept {
    return centered(apparentLunarLongitude(jdTT) - apparentSolarLongitude(jdTT));
}

// Secant steps from the mean new moon: the elongation grows by 10 to 15
// degrees a day, smoothly, so a handful of steps reach the millisecond.
double newMoonInstant(int lunation) noexcept {
    const double t0 = meanNewMoon(lunation);
    const double f0 = lunarElongation(t0);
    return secantZero(lunarElongation, t0, f0, t0 - f0 / k_mean_rate);
}

std::vector<NewMoon> newMoons(int firstYear, int lastYear) {
    // One lunation more at each end than the mean months reach, then only
    // the instants inside the years.
    const double from = julianDate(firstYear, 1, 1);
    const double to = julianDate(lastYear + 1, 1, 1);
    const int first = int(std::floor((from - k_mean_new_moon_2000) / k_synodic_month_days)) - 1;
    const int last = int(std::ceil((to - k_mean_new_moon_2000) / k_synodic_month_days)) + 1;
    std::vector<NewMoon> moons;
    moons.reserve(std::size_t(last - first + 1));
    for (int lunation = first; lunation <= last; ++lunation) {
        const double jd = newMoonInstant(lunation);
        const LocalDateTime china = chinaStandardTime(jd);
        if (china.year() >= firstYear && china.year() <= lastYear)
            moons.push_back({jd, china});
    }
    return moons;
}

} // namespace solarterm
