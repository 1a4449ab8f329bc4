#include "DeltaT.h"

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

double interpolateObserved(double year) noexcept {
    const auto* upper =
        std::upper_bound(std::begin(k_observed), std::end(k_observed), year,
                         [](double y, const DeltaTSample& s) { return y < s.year; });
    if (upper == std::begin(k_observed))
        return upper->seconds;
    const DeltaTSample& a = *(upper - 1);
    const DeltaTSample& b = *upper;
    return a.seconds + (b.seconds - a.seconds) * (year - a.year) / (b.year - a.year);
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

double lastObservedDeltaTYear() noexcept {
    return std::rbegin(k_observed)->year;
}

double deltaT(double year) noexcept {
    const DeltaTSample& last = *std::rbegin(k_observed);
    if (year < last.year)
        return interpolateObserved(year);
    return deltaTEspenakMeeus(year) + (last.seconds - deltaTEspenakMeeus(last.year));
}

} // namespace solarterm
