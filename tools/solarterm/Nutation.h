#pragma once

// Nutation in longitude from the IAU 1980 theory, full 106-term series.
namespace solarterm {

// Delta psi in radians at the given TT Julian date.
double nutationInLongitude(double jdTT) noexcept;

} // namespace solarterm
