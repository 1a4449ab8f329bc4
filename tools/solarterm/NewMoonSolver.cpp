#include "NewMoonSolver.h"

#include "Astro.h"
#include "LunarLongitude.h"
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
constexpr double k_tolerance_days = 1e-8;                    // about 1 ms
constexpr int k_max_iterations = 30;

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
    double t0 = meanNewMoon(lunation);
    double f0 = lunarElongation(t0);
    double t1 = t0 - f0 / k_mean_rate;
    for (int i = 0; i < k_max_iterations; ++i) {
        const double f1 = lunarElongation(t1);
        if (f1 == f0)
            break;
        const double t2 = t1 - f1 * (t1 - t0) / (f1 - f0);
        t0 = t1;
        f0 = f1;
        t1 = t2;
        if (std::abs(t1 - t0) < k_tolerance_days)
            break;
    }
    return t1;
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
