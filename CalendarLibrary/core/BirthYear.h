#pragma once

#include "core/Calendar.h"
#include "core/StemBranch.h"

// A person's year of birth as the year pillar counts years: from 立春 to the
// next 立春. Someone born in January 1990, before that year's 立春, belongs
// to 1989 (己巳, 蛇).
//
//   almanac::BirthYear::pillar(1990)                     // 庚午
//   almanac::BirthYear::pillarYear(almanac::BirthYear::pillar(2023), 2024)  // 2023: before 立春
namespace almanac::BirthYear {

// The year pillar of the Gregorian year `year` from its 立春 on.
constexpr StemBranch pillar(int year) noexcept {
    return almanac::k_year_ref_pillar.stepped(year - almanac::k_year_ref);
}

// The Gregorian year whose 立春 began `yearPillar`, for a date of the
// Gregorian year `dateYear`: that year, or the one before it until 立春.
constexpr int pillarYear(StemBranch yearPillar, int dateYear) noexcept {
    return pillar(dateYear) == yearPillar ? dateYear : dateYear - 1;
}

static_assert(pillar(1984) == StemBranch{0, 0});
static_assert(pillar(1990) == StemBranch{6, 6});

} // namespace almanac::BirthYear
