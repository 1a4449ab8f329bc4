#pragma once

#include "core/LocalDateTime.h"
#include "core/StemBranch.h"

#include <cstdint>

namespace almanac {

// The day pillar of a calendar day given as LocalDateTime::serialDay(), for
// the rules that reckon days around a solar term: 2012-02-04 is 乙未 and the
// cycle moves one step a day.
//
//   dayPillarOfSerialDay(LocalDateTime::fromCivil(1949, 10, 1).serialDay())  // 甲子
constexpr StemBranch dayPillarOfSerialDay(std::int64_t serialDay) noexcept {
    constexpr std::int64_t k_yiwei_day = LocalDateTime::fromCivil(2012, 2, 4).serialDay();
    return StemBranch{1, 7}.stepped(int(serialDay - k_yiwei_day));
}

static_assert(dayPillarOfSerialDay(LocalDateTime::fromCivil(1949, 10, 1).serialDay()) ==
              StemBranch{0, 0});

} // namespace almanac
