#pragma once

#include "core/StemBranch.h"

#include <array>

// 旬空 (空亡) of a pillar: each decade of the sixty (旬) pairs its ten stems
// with ten branches, and the two branches it leaves out are void. The 甲子
// decade leaves 戌 and 亥, the 甲戌 decade 申 and 酉, and so on, as 三命通會
// (論空亡) gives them.
//
//   almanac::xunkong::voidBranches({0, 0})   // {10, 11}: 戌亥
//   almanac::xunkong::voidBranches({9, 11})  // 癸亥 of the 甲寅 decade: {0, 1}, 子丑
namespace almanac::xunkong {

// The two void branches, in branch order.
constexpr std::array<int, 2> voidBranches(StemBranch pillar) noexcept {
    // The branch that the decade's 甲 stands on; its two last are the void.
    const int jia = detail::floorMod(pillar.branch - pillar.stem, 12);
    return {(jia + 10) % 12, (jia + 11) % 12};
}

static_assert(voidBranches({0, 10}) == std::array{8, 9});

} // namespace almanac::xunkong
