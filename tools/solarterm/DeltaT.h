#pragma once

// Delta T = TT - UT1, in seconds.
//
// From 1657 to the last observation (May 2023) it is interpolated linearly in
// the observed values (USNO and IERS: half-yearly to 1972, then monthly).
// Beyond, the polynomials of Espenak and Meeus (Five Millennium Canon of Solar
// Eclipses, NASA TP-2006-214141, 2006) extrapolate it, shifted by a constant
// so that they join the last observation without a step.
namespace solarterm {

// Delta T at a decimal Gregorian year, 1657 onwards.
double deltaT(double year) noexcept;

// The Espenak-Meeus polynomial for 1986 to 2150, unshifted.
double deltaTEspenakMeeus(double year) noexcept;

// The decimal year of the last observed value.
double lastObservedDeltaTYear() noexcept;

} // namespace solarterm
