#include "TermSolver.h"

#include "Astro.h"
#include "Secant.h"
#include "SolarLongitude.h"
#include "TimeScales.h"

#include <cmath>

namespace solarterm {
namespace {

constexpr double k_tropical_year_days = 365.2422;
constexpr double k_mean_rate = twoPi / k_tropical_year_days; // radians per day
// 小寒 falls about 5.5 days into January; later terms follow at mean spacing.
// The Earth's eccentricity moves a term by at most two days from this guess.
constexpr double k_first_term_day = 4.5;

// How far the Sun still has to go to the target: positive before the crossing.
double remaining(double target, double jdTT) noexcept {
    return centered(target - apparentSolarLongitude(jdTT));
}

} // namespace

double termLongitude(int index) noexcept {
    return normalized((285.0 + 15.0 * index) * radiansPerDegree);
}

// Secant steps from a guess a mean term spacing accurate; the longitude is
// smooth and nearly linear over a day, so a handful of steps suffice.
double termInstant(int year, int index) noexcept {
    const double target = termLongitude(index);
    const double t0 =
        julianDate(year, 1, 1) + k_first_term_day + index * k_tropical_year_days / termsPerYear;
    const double f0 = remaining(target, t0);
    return secantZero([target](double t) { return remaining(target, t); }, t0, f0,
                      t0 + f0 / k_mean_rate);
}

std::vector<SolarTerm> solarTerms(int firstYear, int lastYear) {
    std::vector<SolarTerm> terms;
    terms.reserve(std::size_t(lastYear - firstYear + 1) * termsPerYear);
    for (int year = firstYear; year <= lastYear; ++year) {
        for (int index = 0; index < termsPerYear; ++index) {
            const double jd = termInstant(year, index);
            terms.push_back({index, year, jd, chinaStandardTime(jd)});
        }
    }
    return terms;
}

} // namespace solarterm
