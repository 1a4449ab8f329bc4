#pragma once

#include "core/LocalDateTime.h"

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

// The principal phases: the elongation at 0, 90, 180 and 270 degrees.
enum class Phase { newMoon, firstQuarter, fullMoon, lastQuarter };

struct PhaseInstant {
    Phase phase;
    double jdTT;
    LocalDateTime chinaTime; // China Standard Time, rounded to the second
};

// The instant of `phase` in lunation `lunation`, numbered as newMoonInstant
// numbers them; the new moon is newMoonInstant's to the last bit.
double phaseInstant(int lunation, Phase phase) noexcept;

// Every principal phase whose China Standard Time falls in the years
// first..last, and the one just before and just after them, so that every
// day of the years lies between two listed phases; in time order.
std::vector<PhaseInstant> moonPhases(int firstYear, int lastYear);

} // namespace solarterm
