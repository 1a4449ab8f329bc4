#pragma once

// Delta T = TT - UT1, in seconds.
//
// From 1657 to the last observation (May 2023) it is interpolated linearly in
// the observed values (USNO and IERS: half-yearly to 1972, then monthly).
// From the start of 2026, the end of the leap seconds announced so far, the
// polynomials of Espenak and Meeus (Five Millennium Canon of Solar Eclipses,
// NASA TP-2006-214141, 2006) extrapolate it, shifted by a constant so that
// they start from TT - UTC of that day (UT1 is within 0.9 s of UTC); between
// the two it runs linearly.
namespace solarterm {

// Delta T at a decimal Gregorian year, 1657 onwards.
double deltaT(double year) noexcept;

// The Espenak-Meeus polynomial for 1986 to 2150, unshifted.
double deltaTEspenakMeeus(double year) noexcept;

} // namespace solarterm
