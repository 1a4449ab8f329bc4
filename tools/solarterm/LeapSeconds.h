#pragma once

#include <iterator>

// The leap seconds of UTC (IERS Bulletin C): TAI - UTC from 0 h UTC on the
// first day of each listed month on.
namespace solarterm {

struct LeapSecondStep {
    int year, month;
    int taiMinusUtc;
};

inline constexpr LeapSecondStep leapSecondSteps[] = {
    {1972, 1, 10}, {1972, 7, 11}, {1973, 1, 12}, {1974, 1, 13}, {1975, 1, 14}, {1976, 1, 15},
    {1977, 1, 16}, {1978, 1, 17}, {1979, 1, 18}, {1980, 1, 19}, {1981, 7, 20}, {1982, 7, 21},
    {1983, 7, 22}, {1985, 7, 23}, {1988, 1, 24}, {1990, 1, 25}, {1991, 1, 26}, {1992, 7, 27},
    {1993, 7, 28}, {1994, 7, 29}, {1996, 1, 30}, {1997, 7, 31}, {1999, 1, 32}, {2006, 1, 33},
    {2009, 1, 34}, {2012, 7, 35}, {2015, 7, 36}, {2017, 1, 37},
};

// UTC is settled up to 1 January of this year: Bulletin C 70 (July 2025)
// announced no leap second at the end of 2025.
inline constexpr int leapSecondsKnownUntilYear = 2026;

inline constexpr double ttMinusTai = 32.184; // seconds

// TT - UTC in seconds once the last listed leap second is in force.
inline constexpr double lastTTMinusUtc = ttMinusTai + std::rbegin(leapSecondSteps)->taiMinusUtc;

} // namespace solarterm
