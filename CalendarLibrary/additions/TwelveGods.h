#pragma once

#include "core/StemBranch.h"

#include <array>
#include <string_view>

// The twelve gods of the day and of the double hours (黃道黑道十二神), as
// 協紀辨方書 (黃道, 黑道) lists them: 青龍 leads and the other eleven
// follow it branch by branch; six are 黃道 and six 黑道. For a day the month
// branch places 青龍, for a double hour the day branch, by one table: 青龍
// stands on 子 under 寅 and 申, and two branches on for each branch after.
//
//   almanac::twelvegods::dayGod({2, 2}, {0, 4}).name     // 寅 month, 甲辰 day: "金匱"
//   almanac::twelvegods::hourGod({0, 4}, 0).name         // 子 hour of a 辰 day: "天牢"
//   almanac::twelvegods::ecliptic(almanac::twelvegods::dayGod({2, 2}, {0, 4}))  // "黃道"
namespace almanac::twelvegods {

struct God {
    std::string_view name;
    bool yellow; // 黃道; else 黑道
};

inline constexpr std::string_view k_yellow_path = "黃道";
inline constexpr std::string_view k_black_path = "黑道";

// In the order they follow 青龍 through the branches.
inline constexpr std::array<God, 12> k_gods = {{
    {"青龍", true},
    {"明堂", true},
    {"天刑", false},
    {"朱雀", false},
    {"金匱", true},
    {"天德", true},
    {"白虎", false},
    {"玉堂", true},
    {"天牢", false},
    {"玄武", false},
    {"司命", true},
    {"勾陳", false},
}};

// The branch of 青龍 under each ruling branch 子 ... 亥.
inline constexpr std::array<int, 12> k_azure_dragon_branch = {8, 10, 0, 2, 4, 6, 8, 10, 0, 2, 4, 6};

// The god on `branch` when `rulingBranch` places 青龍.
constexpr const God& godOn(int rulingBranch, int branch) noexcept {
    return k_gods[std::size_t(
        detail::floorMod(branch - k_azure_dragon_branch[std::size_t(rulingBranch)], 12))];
}

constexpr const God& dayGod(StemBranch month, StemBranch day) noexcept {
    return godOn(month.branch, day.branch);
}

// The god of double hour `hourBranch` (0 子 ... 11 亥) of the day.
constexpr const God& hourGod(StemBranch day, int hourBranch) noexcept {
    return godOn(day.branch, hourBranch);
}

constexpr std::string_view ecliptic(const God& god) noexcept {
    return god.yellow ? k_yellow_path : k_black_path;
}

// 寅 month, 子 day: 青龍; 子 month, 子 day: 金匱 (青龍 on 申).
static_assert(dayGod({0, 2}, {0, 0}).name == "青龍");
static_assert(dayGod({0, 0}, {0, 0}).name == "金匱");

} // namespace almanac::twelvegods
