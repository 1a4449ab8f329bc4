#pragma once

#include "core/LocalDateTime.h"
#include "core/SolarTermTable.h"
#include "core/StemBranch.h"

#include <utility>

// The calendar of a moment: the solar terms around it, the four pillars and
// the lunar date. Pure functions of the moment and the solar-term table;
// almanac::day() and ChineseCalendarConvert::setDate both reckon with them.
//
//   const auto terms = almanac::termsAround(t, table);
//   almanac::yearPillar(t.year(), terms)      // turns at 立春
//   almanac::monthPillar(terms.last)          // turns at each 節
//   almanac::lunarDate(t)                     // {1, 1, 29} on 2024-02-10
namespace almanac {

// A solar term as (Gregorian year, term index 0-23).
using TermKey = std::pair<int, int>;

// The year pillar of 2012 is 壬辰; the day pillar of 2012-02-04 is 乙未.
inline constexpr int k_year_ref = 2012;
inline constexpr StemBranch k_year_ref_pillar{8, 4};
inline constexpr LocalDateTime k_day_ref = LocalDateTime::fromCivil(2012, 2, 4);
inline constexpr StemBranch k_day_ref_pillar{1, 7};

struct TermsAround {
    // The moment's Gregorian year has entries; without them the pair is the
    // one given to termsAround and the instants are null.
    bool found = false;
    // The latest term at or before the moment and the first after it.
    TermKey last{0, 0};
    TermKey next{0, 0};
    // Their instants in the table; null where it lacks the term.
    const LocalDateTime* lastAt = nullptr;
    const LocalDateTime* nextAt = nullptr;
};

// A term whose instant equals the moment is already the last term. A year
// without entries keeps `carried` as its pair.
TermsAround termsAround(LocalDateTime moment, const SolarTermIndex& table,
                        std::pair<TermKey, TermKey> carried = {{0, 0}, {0, 0}}) noexcept;

// Before 立春 (term 2) of `gregorianYear` the pillar is still last year's.
constexpr StemBranch yearPillar(int gregorianYear, const TermsAround& terms) noexcept {
    const bool pastSpringStart =
        terms.found && terms.last.first == gregorianYear && terms.last.second > 1;
    return k_year_ref_pillar.stepped(gregorianYear - (pastSpringStart ? 0 : 1) - k_year_ref);
}

// Terms 2b and 2b + 1 open month branch b + 1 (丑 from 小寒 ... 子 from 大雪);
// the stem follows the Gregorian year of the last term itself.
constexpr StemBranch monthPillar(TermKey lastTerm) noexcept {
    constexpr int k_stem_by_year_mod5[5] = {4, 6, 8, 0, 2};
    const int b = lastTerm.second / 2;
    const int r = lastTerm.first % 5;
    const int d = r >= 0 ? k_stem_by_year_mod5[r] : 0;
    return {detail::floorMod(b + d + 9, StemBranch::stems),
            detail::floorMod(b + 1, StemBranch::branches)};
}

// Calendar days only: every moment of one day gives the same pillar.
constexpr StemBranch dayPillar(LocalDateTime moment) noexcept {
    return k_day_ref_pillar.stepped(int(moment.serialDay() - k_day_ref.serialDay()));
}

// Clock hour 0-23 of a day; 23:00 keeps the day's stem (23 and 0 both give
// 子 with the same stem).
constexpr StemBranch hourPillar(StemBranch day, int clockHour) noexcept {
    const int b = detail::floorMod((clockHour + 1) / 2, StemBranch::branches);
    return {(b + 2 * (day.stem % 5)) % StemBranch::stems, b};
}

struct LunarDate {
    int month = 1; // 1-12; a leap month is negative
    int day = 1;
    int daysInMonth = 30;
};

// The lunar date of the calendar day of `moment`, by the packed lunar table
// walked from the 1900 or the 2000 anchor; the time of day plays no part.
LunarDate lunarDate(LocalDateTime moment) noexcept;

} // namespace almanac
