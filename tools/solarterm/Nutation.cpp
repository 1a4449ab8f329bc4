#include "Nutation.h"

#include "Astro.h"

#include <cmath>
#include <iterator>

namespace solarterm {
namespace {

struct NutationTerm {
    int l, lPrime, f, d, omega; // multiples of the fundamental arguments
    double sine, sineRate;      // 0.1 mas, and 0.1 mas per Julian century
};

constexpr NutationTerm k_terms[] = {
#include "data/nutation_iau1980.inc"
};
static_assert(std::size(k_terms) == 106);

constexpr double k_radians_per_unit = radiansPerArcsecond / 1e4;

// A fundamental argument of IAU 1980: a cubic in arcseconds plus whole turns
// per century, kept apart so that the large rate loses no precision.
double fundamentalArgument(double c0, double c1, double c2, double c3, double turnsPerCentury,
                           double t) noexcept {
    return normalized(((c3 * t + c2) * t + c1) * t * radiansPerArcsecond +
                      c0 * radiansPerArcsecond + std::fmod(turnsPerCentury * t, 1.0) * twoPi);
}

} // namespace

double nutationInLongitude(double jdTT) noexcept {
    const double t = julianCenturies(jdTT);
    // Moon's mean anomaly, Sun's mean anomaly, Moon's argument of latitude,
    // Moon's mean elongation, longitude of the Moon's ascending node.
    const double l = fundamentalArgument(485866.733, 715922.633, 31.310, 0.064, 1325.0, t);
    const double lPrime = fundamentalArgument(1287099.804, 1292581.224, -0.577, -0.012, 99.0, t);
    const double f = fundamentalArgument(335778.877, 295263.137, -13.257, 0.011, 1342.0, t);
    const double d = fundamentalArgument(1072261.307, 1105601.328, -6.891, 0.019, 1236.0, t);
    const double omega = fundamentalArgument(450160.280, -482890.539, 7.455, 0.008, -5.0, t);

    double sum = 0.0;
    for (const NutationTerm& term : k_terms) {
        const double argument =
            term.l * l + term.lPrime * lPrime + term.f * f + term.d * d + term.omega * omega;
        sum += (term.sine + term.sineRate * t) * std::sin(argument);
    }
    return sum * k_radians_per_unit;
}

} // namespace solarterm
