#include "Nutation.h"

#include "Astro.h"

#include <cmath>
#include <iterator>

namespace solarterm {
namespace {

struct NutationTerm {
    int l, lPrime, f, d, omega;    // multiples of the fundamental arguments
    double sine, sineRate, cosine; // 0.1 microarcsecond (per Julian century)
};

constexpr NutationTerm k_terms[] = {
#include "data/nutation_iau2000b.inc"
};
static_assert(std::size(k_terms) == 77);

constexpr double k_radians_per_unit = radiansPerArcsecond / 1e7;
constexpr double k_arcseconds_per_turn = 1296000.0;
// Stands in for the planetary nutation left out of the short series; this is
// the value for precession, bias and nutation applied as separate rotations.
constexpr double k_planetary_offset = -0.135e-3 * radiansPerArcsecond;

// A Delaunay argument of Simon et al. (1994), linear in time: arcseconds at
// J2000 and per Julian century.
double delaunayArgument(double atJ2000, double perCentury, double t) noexcept {
    return std::fmod(atJ2000 + perCentury * t, k_arcseconds_per_turn) * radiansPerArcsecond;
}

} // namespace

double nutationInLongitude(double jdTT) noexcept {
    const double t = julianCenturies(jdTT);
    // Moon's mean anomaly, Sun's mean anomaly, Moon's argument of latitude,
    // Moon's mean elongation, longitude of the Moon's ascending node.
    const double l = delaunayArgument(485868.249036, 1717915923.2178, t);
    const double lPrime = delaunayArgument(1287104.79305, 129596581.0481, t);
    const double f = delaunayArgument(335779.526232, 1739527262.8478, t);
    const double d = delaunayArgument(1072260.70369, 1602961601.2090, t);
    const double omega = delaunayArgument(450160.398036, -6962890.5431, t);

    double sum = 0.0;
    for (const NutationTerm& term : k_terms) {
        const double argument =
            term.l * l + term.lPrime * lPrime + term.f * f + term.d * d + term.omega * omega;
        sum +=
            (term.sine + term.sineRate * t) * std::sin(argument) + term.cosine * std::cos(argument);
    }
    return sum * k_radians_per_unit + k_planetary_offset;
}

} // namespace solarterm
