#pragma once

#include "LocalDateTime.h"

#include <vector>

// The instants of the 24 solar terms: term k of a Gregorian year is the moment
// the Sun's apparent longitude reaches 285 + 15 k degrees (mod 360), from
// 0 小寒 in January to 23 冬至 in December.
namespace solarterm {

inline constexpr int termsPerYear = 24;

struct SolarTerm {
    int index;               // 0..23
    int year;                // Gregorian year the term belongs to
    double jdTT;             // the crossing, TT Julian date
    LocalDateTime chinaTime; // China Standard Time, rounded to the second
};

// The target longitude of term k, radians in [0, 2 pi).
double termLongitude(int index) noexcept;

// The TT Julian date at which term `index` of `year` falls, to about 1 ms.
double termInstant(int year, int index) noexcept;

// Every term of the years first..last, in time order.
std::vector<SolarTerm> solarTerms(int firstYear, int lastYear);

} // namespace solarterm
