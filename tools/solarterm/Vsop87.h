#pragma once

// The heliocentric position of the Earth from the full VSOP87B series
// (Bretagnon and Francou 1988): spherical coordinates referred to the
// dynamical ecliptic and equinox of J2000.
namespace solarterm {

struct SphericalPosition {
    double longitude; // radians, not reduced
    double latitude;  // radians
    double radius;    // astronomical units
};

SphericalPosition earthHeliocentric(double jdTT) noexcept;

// The radius vector alone, for the light time, at a third of the cost.
double earthSunDistance(double jdTT) noexcept;

} // namespace solarterm
