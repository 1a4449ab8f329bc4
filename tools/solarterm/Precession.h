#pragma once

#include "Vector3.h"

// Frame changes from the VSOP87 ecliptic of J2000 to the mean ecliptic and
// equinox of date.
namespace solarterm {

// VSOP87's dynamical ecliptic and equinox of J2000 to the FK5 equator and
// equinox of J2000, the rotation published with VSOP87. FK5 stands in for the
// GCRS here: the two differ by a few hundredths of an arcsecond.
const Matrix3& equatorialFromVsop87() noexcept;

// GCRS to the mean ecliptic and equinox of date, from the IAU 2006 precession
// in the Fukushima-Williams angles (Hilton et al. 2006; IERS Conventions 2010,
// eq. 5.40), frame bias included.
Matrix3 eclipticOfDateFromEquatorial(double jdTT) noexcept;

} // namespace solarterm
