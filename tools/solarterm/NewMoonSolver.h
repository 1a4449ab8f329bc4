#pragma once

#include "LocalDateTime.h"

#include <vector>

// The instants of new moon: the Sun and the Moon at the same apparent
// geocentric ecliptic longitude of date.
namespace solarterm {

struct NewMoon {
    double jdTT;             // the conjunction, TT Julian date
    LocalDateTime chinaTime; // China Standard Time, rounded to the second
};

// How far the Moon is ahead of the Sun in apparent longitude, radians in
// [-pi, pi): zero at new moon, rising through it.
double lunarElongation(double jdTT) noexcept;

// The new moon nearest the mean new moon of lunation `lunation` (0 is that
// of 2000 January 6), as a TT Julian date to about 1 ms.
double newMoonInstant(int lunation) noexcept;

// Every new moon whose China Standard Time falls in the years first..last,
// in time order.
std::vector<NewMoon> newMoons(int firstYear, int lastYear);

} // namespace solarterm
