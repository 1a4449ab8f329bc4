#pragma once

// Nutation in longitude from the IAU 2000B model: the 77 largest luni-solar
// terms of IAU 2000A and a fixed offset in place of the planetary terms,
// within about 1 mas of IAU 2000A over 1995-2050 (the IAU 1980 series is
// off by up to 20 mas, half a second of the Sun's motion).
namespace solarterm {

// Delta psi in radians at the given TT Julian date.
double nutationInLongitude(double jdTT) noexcept;

} // namespace solarterm
