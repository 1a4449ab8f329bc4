#pragma once

#include "core/StemBranch.h"

#include <array>
#include <string_view>

// The direction of 太歲, the year's ruling god, which stands on the year
// branch (協紀辨方書, 太歲): each branch is a compass point, 子 the north,
// 卯 the east, 午 the south, 酉 the west, the others between them. The year
// is that of the year pillar, so it turns at 立春.
//
//   almanac::taisui::direction({0, 4})   // 甲辰 year: "東南偏東"
namespace almanac::taisui {

inline constexpr std::array<std::string_view, 12> k_directions = {
    "正北", "東北偏北", "東北偏東", "正東", "東南偏東", "東南偏南",
    "正南", "西南偏南", "西南偏西", "正西", "西北偏西", "西北偏北"};

constexpr std::string_view direction(StemBranch year) noexcept {
    return k_directions[std::size_t(year.branch)];
}

} // namespace almanac::taisui
