#pragma once

#include "Vector3.h"

// The geocentric position of the Moon from the lunar theory ELP/MPP02
// (Chapront and Francou 2003, A&A 404, 735) in its version fitted to DE405,
// as sine series of amplitudes down to 0.001" (0.001 km in distance): within
// a few hundredths of an arcsecond of the full solution over 1900-2100.
namespace solarterm {

// Rectangular coordinates in kilometres, referred to the inertial mean
// ecliptic of J2000 and its equinox, at the given TT Julian date. The
// Moon's geometric position: no light time.
Vector3 moonGeocentric(double jdTT) noexcept;

// The Earth-Moon distance alone, in kilometres, for the light time.
double earthMoonDistance(double jdTT) noexcept;

} // namespace solarterm
