#pragma once

#include "core/StemBranch.h"
#include "rules/RuleText.h"
#include "rules/Spirit.h"

#include <array>
#include <string_view>

// The six spirits that need the year pillar, the clash with the month or the
// solar terms, and the five of them that replace the day's suitable list
// with a warning.
namespace almanac::daywarnings {

// 上朔: the day pillar of each year stem, 甲 ... 癸. The year branch plays no part.
inline constexpr std::array<StemBranch, 10> k_upsock_days = {
    ruletext::pillar("癸亥"), ruletext::pillar("己巳"), ruletext::pillar("乙亥"),
    ruletext::pillar("辛巳"), ruletext::pillar("丁亥"), ruletext::pillar("癸巳"),
    ruletext::pillar("己亥"), ruletext::pillar("乙巳"), ruletext::pillar("辛亥"),
    ruletext::pillar("丁巳"),
};

// 歲破 and 月破: the day branch opposite the year or month branch.
constexpr int clashingBranch(int branch) noexcept {
    return (branch + 6) % 12;
}

// Term indexes of the solar-term table: the equinoxes and solstices (春分 夏至
// 秋分 冬至) for 四離 and 二分二至, the starts of the seasons (立春 立夏 立秋 立冬)
// for 四絕.
inline constexpr std::array<int, 4> k_equinox_solstice_terms = {5, 11, 17, 23};
inline constexpr std::array<int, 4> k_season_start_terms = {2, 8, 14, 20};

struct DayWarning {
    Spirit spirit;
    std::string_view text;
};

// Tested in this order; the first that holds is the day's warning. 二分二至
// has no warning.
inline constexpr std::array<DayWarning, 5> k_day_warnings = {{
    {Spirit::upsock, "日值上朔 諸事不宜"},
    {Spirit::yearbreak, "日值歲破 大事勿用"},
    {Spirit::monthbreak, "日值月破 大事勿用"},
    {Spirit::fourdepart, "日值四離 諸事不宜"},
    {Spirit::fourend, "日值四絕 諸事不宜"},
}};

} // namespace almanac::daywarnings
