#pragma once

// The Moon's apparent geocentric ecliptic longitude, referred to the true
// equinox and the ecliptic of date, as SolarLongitude gives the Sun's.
namespace solarterm {

// Radians in [0, 2 pi) at the given TT Julian date.
double apparentLunarLongitude(double jdTT) noexcept;

} // namespace solarterm
