#include "NewMoonSolver.h"

#include "Astro.h"
#include "LunarLongitude.h"
#include "Secant.h"
#include "SolarLongitude.h"
#include "TimeScales.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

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

// The lunations that can hold an instant of the years first..last: one more
// at each end than the mean months reach.
std::pair<int, int> lunationsOf(int firstYear, int lastYear) noexcept {
    const double from = julianDate(firstYear, 1, 1);
    const double to = julianDate(lastYear + 1, 1, 1);
    return {int(std::floor((from - k_mean_new_moon_2000) / k_synodic_month_days)) - 1,
            int(std::ceil((to - k_mean_new_moon_2000) / k_synodic_month_days)) + 1};
}

// How far the elongation is past `target`, in [-pi, pi).
double elongationPast(double jdTT, double target) noexcept {
    return centered(apparentLunarLongitude(jdTT) - apparentSolarLongitude(jdTT) - target);
}

} // namespace

double lunarElongation(double jdTT) noexcept {
    return elongationPast(jdTT, 0.0);
}

// Secant steps from the mean new moon: the elongation grows by 10 to 15
// degrees a day, smoothly, so a handful of steps reach the millisecond.
double newMoonInstant(int lunation) noexcept {
    return phaseInstant(lunation, Phase::newMoon);
}

// The same steps from the mean phase; a true quarter lies within about 15
// hours of its mean one too. Subtracting a target of 0 leaves the new moon's
// function, and so its instant, unchanged to the bit.
double phaseInstant(int lunation, Phase phase) noexcept {
    const double target = int(phase) * twoPi / 4;
    const auto offset = [target](double jd) {
        return elongationPast(jd, target);
    };
    const double t0 = meanNewMoon(lunation) + int(phase) * k_synodic_month_days / 4;
    const double f0 = offset(t0);
    return secantZero(offset, t0, f0, t0 - f0 / k_mean_rate);
}

std::vector<PhaseInstant> moonPhases(int firstYear, int lastYear) {
    const auto [first, last] = lunationsOf(firstYear, lastYear);
    std::vector<PhaseInstant> phases;
    phases.reserve(4 * std::size_t(last - first + 1));
    for (int lunation = first; lunation <= last; ++lunation)
        for (Phase phase :
             {Phase::newMoon, Phase::firstQuarter, Phase::fullMoon, Phase::lastQuarter}) {
            const double jd = phaseInstant(lunation, phase);
            phases.push_back({phase, jd, chinaStandardTime(jd)});
        }
    // The lunations reach a month past the years at each end, so a phase
    // outside them is always there to keep.
    const auto inYears = [&](const PhaseInstant& p) {
        return p.chinaTime.year() >= firstYear && p.chinaTime.year() <= lastYear;
    };
    const auto begin = std::find_if(phases.begin(), phases.end(), inYears);
    const auto end = std::find_if(phases.rbegin(), phases.rend(), inYears).base();
    return {std::prev(begin), std::next(end)};
}

std::vector<NewMoon> newMoons(int firstYear, int lastYear) {
    // Only the instants inside the years.
    const auto [first, last] = lunationsOf(firstYear, lastYear);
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
