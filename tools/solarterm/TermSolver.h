#pragma once

#include "core/LocalDateTime.h"

#include <vector>

// The instants of the 24 solar terms: term k of a Gregorian year is the moment
// the Sun's apparent longitude reaches 285 + 15 k degrees (mod 360), from
// 0 小寒 in January to 23 冬至 in December. The 72 pentads (候) split each term
// in three at every 5 degrees: pentad p starts at 285 + 5 p, so pentad 3 k
// starts with term k.
namespace solarterm {

inline constexpr int termsPerYear = 24;
inline constexpr int pentadsPerYear = 72;

// A term, or a pentad in the pentads' lists.
struct SolarTerm {
    int index;               // 0..23; a pentad 0..71
    int year;                // Gregorian year the term belongs to (a pentad: falls in)
    double jdTT;             // the crossing, TT Julian date
    LocalDateTime chinaTime; // China Standard Time, rounded to the second
};

// The target longitude of term k, radians in [0, 2 pi).
double termLongitude(int index) noexcept;

// The TT Julian date at which term `index` of `year` falls, to about 1 ms.
double termInstant(int year, int index) noexcept;

// Every term of the years first..last, in time order.
std::vector<SolarTerm> solarTerms(int firstYear, int lastYear);

// The TT Julian date at which pentad `index` (0..71) of `year` starts; that
// of the term itself when the pentad starts one.
double pentadInstant(int year, int index) noexcept;

// Every pentad of the years first..last, in time order, each with the
// Gregorian year it falls in: the last of 冬至's three, at 280 degrees, may
// fall on 1 or 2 January of the year after.
std::vector<SolarTerm> pentads(int firstYear, int lastYear);

} // namespace solarterm
