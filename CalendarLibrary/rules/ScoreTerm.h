#pragma once

#include "core/StemBranch.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace almanac {

// One term of an activity's score that holds on a day: the day's construct
// officer, a spirit, or a day-stem or day-branch rule of the weight table,
// with the weight its row gives it. The terms of a day add up to the score.
struct ScoreTerm {
    enum class Kind : std::uint8_t { Officer, Spirit, DayStem, DayBranch };

    Kind kind{};
    // The officer 0-11, the Spirit, the stem 0-9 or the branch 0-11.
    int index = 0;
    int weight = 0;
    // The engine's text for it: "開日", "天德", "甲日".
    std::string name;
};

// The names of the day-stem and day-branch terms: every 甲 day is a "甲日".
inline constexpr std::array<std::string_view, StemBranch::stems> k_stem_day_names = {
    "甲日", "乙日", "丙日", "丁日", "戊日", "己日", "庚日", "辛日", "壬日", "癸日"};
inline constexpr std::array<std::string_view, StemBranch::branches> k_branch_day_names = {
    "子日", "丑日", "寅日", "卯日", "辰日", "巳日", "午日", "未日", "申日", "酉日", "戌日", "亥日"};

} // namespace almanac
