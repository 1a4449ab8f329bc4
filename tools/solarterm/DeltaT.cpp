#include "DeltaT.h"

#include "LeapSeconds.h"

#include <algorithm>
#include <iterator>

namespace solarterm {
namespace {

struct DeltaTSample {
    double year;
    double seconds;
};

constexpr DeltaTSample k_observed[] = {
#include "data/deltat_observed.inc"
};

constexpr bool isSortedByYear() {
    for (std::size_t i = 1; i < std::size(k_observed); ++i)
        if (!(k_observed[i - 1].year < k_observed[i].year))
            return false;
    return true;
}
static_assert(isSortedByYear());

// Where the extrapolation starts: the last day of known UTC, taking UT1 = UTC.
constexpr DeltaTSample k_extrapolation_start{double(leapSecondsKnownUntilYear), lastTTMinusUtc};
static_assert(std::rbegin(k_observed)->year < k_extrapolation_start.year);

DeltaTSample interpolate(const DeltaTSample& a, const DeltaTSample& b, double year) noexcept {
    return {year, a.seconds + (b.seconds - a.seconds) * (year - a.year) / (b.year - a.year)};
}

double interpolateObserved(double year) noexcept {
    const auto* upper =
        std::upper_bound(std::begin(k_observed), std::end(k_observed), year,
                         [](double y, const DeltaTSample& s) { return y < s.year; });
    if (upper == std::begin(k_observed))
        return upper->seconds;
    return interpolate(*(upper - 1), *upper, year).seconds;
}

} // namespace

double deltaTEspenakMeeus(double year) noexcept {
    if (year < 2005.0) {
        const double t = year - 2000.0;
        return 63.86 + t * (0.3345 + t * (-0.060374 +
                                          t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))));
    }
    if (year < 2050.0) {
        const double t = year - 2000.0;
        return 62.92 + t * (0.32217 + t * 0.005589);
    }
    const double u = (year - 1820.0) / 100.0;
    return -20.0 + 32.0 * u * u - 0.5628 * (2150.0 - year);
}

double deltaT(double year) noexcept {
    const DeltaTSample& lastObserved = *std::rbegin(k_observed);
    if (year < lastObserved.year)
        return interpolateObserved(year);
    if (year < k_extrapolation_start.year)
        return interpolate(lastObserved, k_extrapolation_start, year).seconds;
    return deltaTEspenakMeeus(year) +
           (k_extrapolation_start.seconds - deltaTEspenakMeeus(k_extrapolation_start.year));
}

} // namespace solarterm
