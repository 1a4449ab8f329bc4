#pragma once

#include "core/StemBranch.h"

#include <string_view>

// The luck of one double hour: six fixed tests of the day pillar against the
// hour pillar, and the mark they give when taken in their fixed order.
//
//   const StemBranch day{0, 0}, wu{6, 6};    // 甲子 day, 庚午 hour
//   almanac::HourFortune::notMeet(day, wu)            // true: 庚 is six stems after 甲
//   almanac::HourFortune::result(day, wu)             // "凶"
//
// Both pillars must be valid (StemBranch::ok()); every pillar of the calendar
// state is.
namespace almanac::HourFortune {

inline constexpr std::string_view lucky = "吉";
inline constexpr std::string_view unlucky = "凶";
inline constexpr std::string_view neutral = "平";

// The day stem's single "look" hour (first table).
bool look(StemBranch day, StemBranch hour) noexcept;
// One of the day stem's two hours.
bool kwaippl(StemBranch day, StemBranch hour) noexcept;
// The day stem's joy-god (喜神) hour.
bool happy(StemBranch day, StemBranch hour) noexcept;
// The hour stem is six stems after the day stem: it reads the stem, not the branch.
bool notMeet(StemBranch day, StemBranch hour) noexcept;
// A good hour of the day pillar in the sixty-day table; the hour stem plays no part.
bool sixtyGood(StemBranch day, StemBranch hour) noexcept;
// A bad hour of the day pillar in the sixty-day table.
bool sixtyBad(StemBranch day, StemBranch hour) noexcept;

// "吉", "凶" or "平": the mark of the first of the six tests above that holds,
// taken in the order they are declared, else "平".
std::string_view result(StemBranch day, StemBranch hour) noexcept;

} // namespace almanac::HourFortune
