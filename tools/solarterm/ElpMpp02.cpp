#include "ElpMpp02.h"

#include "Astro.h"

#include <array>
#include <cmath>
#include <span>

namespace solarterm {
namespace {

struct ElpTerm {
    int coordinate; // 0 longitude, 1 latitude (arcseconds), 2 distance (km)
    int power;      // of time in Julian centuries
    double amplitude;
    // The argument a0 + a1 T + ... + a4 T^4, radians.
    double a0, a1, a2, a3, a4;
};

constexpr ElpTerm k_moon_terms[] = {
#include "data/elpmpp02_moon.inc"
};
static_assert(std::size(k_moon_terms) == 4862);

// The Moon's mean longitude W1 from the departure point of J2000, radians.
constexpr double k_mean_longitude[] = {
#include "data/elpmpp02_w1.inc"
};

constexpr int k_powers = 4;

// The terms of each coordinate lie together in the data.
constexpr std::span<const ElpTerm> termsOf(int coordinate) {
    std::size_t first = 0;
    while (k_moon_terms[first].coordinate != coordinate)
        ++first;
    std::size_t last = first;
    while (last < std::size(k_moon_terms) && k_moon_terms[last].coordinate == coordinate)
        ++last;
    return std::span<const ElpTerm>(k_moon_terms).subspan(first, last - first);
}

constexpr std::span<const ElpTerm> k_longitude = termsOf(0);
constexpr std::span<const ElpTerm> k_latitude = termsOf(1);
constexpr std::span<const ElpTerm> k_distance = termsOf(2);
static_assert(k_longitude.size() + k_latitude.size() + k_distance.size() ==
              std::size(k_moon_terms));

constexpr bool powersInRange() {
    for (const ElpTerm& term : k_moon_terms)
        if (term.power < 0 || term.power >= k_powers)
            return false;
    return true;
}
static_assert(powersInRange());

// Sum of A sin(a0 + a1 T + ... + a4 T^4) T^power over one coordinate's terms.
double evaluate(std::span<const ElpTerm> terms, double t) noexcept {
    std::array<double, k_powers> sums{};
    for (const ElpTerm& term : terms) {
        const double argument =
            term.a0 + t * (term.a1 + t * (term.a2 + t * (term.a3 + t * term.a4)));
        sums[std::size_t(term.power)] += term.amplitude * std::sin(argument);
    }
    double value = 0.0;
    for (int power = k_powers - 1; power >= 0; --power)
        value = value * t + sums[std::size_t(power)];
    return value;
}

template <std::size_t N> double polynomial(const double (&c)[N], double t) noexcept {
    double value = 0.0;
    for (std::size_t i = N; i-- > 0;)
        value = value * t + c[i];
    return value;
}

// Laskar's precession of the ecliptic as ELP/MPP02 gives it: P and Q turn
// the mean ecliptic of date, on which the series count longitude from the
// departure point, into the inertial ecliptic of J2000.
constexpr double k_p[] = {0.0,           0.10180391e-4,  0.47020439e-6,
                          -0.5417367e-9, -0.2507948e-11, 0.463486e-14};
constexpr double k_q[] = {0.0,          -0.113469002e-3, 0.12372674e-6,
                          0.1265417e-8, -0.1371808e-11,  -0.320334e-14};

} // namespace

Vector3 moonGeocentric(double jdTT) noexcept {
    const double t = julianCenturies(jdTT);
    const double longitude =
        polynomial(k_mean_longitude, t) + evaluate(k_longitude, t) * radiansPerArcsecond;
    const double latitude = evaluate(k_latitude, t) * radiansPerArcsecond;
    const double distance = evaluate(k_distance, t);
    const double cosLatitude = std::cos(latitude);
    const Vector3 ofDate{distance * cosLatitude * std::cos(longitude),
                         distance * cosLatitude * std::sin(longitude),
                         distance * std::sin(latitude)};

    const double p = polynomial(k_p, t);
    const double q = polynomial(k_q, t);
    const double s = std::sqrt(1.0 - p * p - q * q);
    const Matrix3 toJ2000{{{1.0 - 2.0 * p * p, 2.0 * p * q, 2.0 * p * s},
                           {2.0 * p * q, 1.0 - 2.0 * q * q, -2.0 * q * s},
                           {-2.0 * p * s, 2.0 * q * s, 1.0 - 2.0 * p * p - 2.0 * q * q}}};
    return toJ2000 * ofDate;
}

double earthMoonDistance(double jdTT) noexcept {
    return evaluate(k_distance, julianCenturies(jdTT));
}

} // namespace solarterm
