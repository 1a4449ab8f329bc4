#pragma once

// The Sun's apparent geocentric ecliptic longitude, referred to the true
// equinox and the ecliptic of date.
namespace solarterm {

// Radians in [0, 2 pi) at the given TT Julian date.
double apparentSolarLongitude(double jdTT) noexcept;

} // namespace solarterm
