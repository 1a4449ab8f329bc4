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

namespace {

// Secant steps from a guess a mean term spacing accurate; the longitude is
// smooth and nearly linear over a day, so a handful of steps suffice.
double crossing(double target, double guess) noexcept {
    const double f0 = remaining(target, guess);
    return secantZero([target](double t) { return remaining(target, t); }, guess, f0,
                      guess + f0 / k_mean_rate);
}

} // namespace

double termInstant(int year, int index) noexcept {
    return crossing(termLongitude(index), julianDate(year, 1, 1) + k_first_term_day +
                                              index * k_tropical_year_days / termsPerYear);
}

// A pentad that starts a term takes the term's own instant, so that the two
// tables never disagree on it by a rounding.
double pentadInstant(int year, int index) noexcept {
    if (index % 3 == 0)
        return termInstant(year, index / 3);
    const double target = normalized((285.0 + 5.0 * index) * radiansPerDegree);
    return crossing(target, julianDate(year, 1, 1) + k_first_term_day +
                                index * k_tropical_year_days / pentadsPerYear);
}

std::vector<SolarTerm> pentads(int firstYear, int lastYear) {
    std::vector<SolarTerm> out;
    out.reserve(std::size_t(lastYear - firstYear + 1) * pentadsPerYear);
    for (int year = firstYear; year <= lastYear; ++year)
        for (int index = 0; index < pentadsPerYear; ++index) {
            const double jd = pentadInstant(year, index);
            const LocalDateTime at = chinaStandardTime(jd);
            out.push_back({index, at.year(), jd, at});
        }
    return out;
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
