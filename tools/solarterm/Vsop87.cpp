#include "Vsop87.h"

#include "Astro.h"

#include <array>
#include <cmath>
#include <span>

namespace solarterm {
namespace {

struct Vsop87Term {
    int coordinate; // 0 L, 1 B, 2 R
    int power;      // of time in Julian millennia
    double amplitude, phase, frequency;
};

constexpr Vsop87Term k_earth_terms[] = {
#include "data/vsop87b_earth.inc"
};

constexpr int k_powers = 6;

// The terms of each coordinate lie together in the data.
constexpr std::span<const Vsop87Term> termsOf(int coordinate) {
    std::size_t first = 0;
    while (k_earth_terms[first].coordinate != coordinate)
        ++first;
    std::size_t last = first;
    while (last < std::size(k_earth_terms) && k_earth_terms[last].coordinate == coordinate)
        ++last;
    return std::span<const Vsop87Term>(k_earth_terms).subspan(first, last - first);
}

static_assert(std::size(k_earth_terms) == 2564);

constexpr std::span<const Vsop87Term> k_longitude = termsOf(0);
constexpr std::span<const Vsop87Term> k_latitude = termsOf(1);
constexpr std::span<const Vsop87Term> k_radius = termsOf(2);
static_assert(k_longitude.size() + k_latitude.size() + k_radius.size() == std::size(k_earth_terms));

// Sum of A cos(B + C tau) tau^power over the terms of one coordinate,
// tau in Julian millennia of TDB since J2000.
double evaluate(std::span<const Vsop87Term> terms, double tau) noexcept {
    std::array<double, k_powers> sums{};
    for (const Vsop87Term& term : terms)
        sums[term.power] += term.amplitude * std::cos(term.phase + term.frequency * tau);
    double value = 0.0;
    for (int power = k_powers - 1; power >= 0; --power)
        value = value * tau + sums[power];
    return value;
}

double millennia(double jdTT) noexcept {
    return julianCenturies(jdTT) / 10.0;
}

} // namespace

SphericalPosition earthHeliocentric(double jdTT) noexcept {
    const double tau = millennia(jdTT);
    return {evaluate(k_longitude, tau), evaluate(k_latitude, tau), evaluate(k_radius, tau)};
}

double earthSunDistance(double jdTT) noexcept {
    return evaluate(k_radius, millennia(jdTT));
}

} // namespace solarterm
