#pragma once

#include "StemBranch.h"

#include <array>
#include <string>
#include <string_view>

// The Traditional Chinese names of the ten stems and twelve branches, indexed
// as StemBranch counts them. The engine's classes copy these into the name
// tables they keep of their own.
//
//   k_stem_names[0]            // "甲"
//   pillarText({0, 4})         // "甲辰"
inline constexpr std::array<std::string_view, StemBranch::stems> k_stem_names{
    "甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};

inline constexpr std::array<std::string_view, StemBranch::branches> k_branch_names{
    "子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};

// The two characters of a valid pillar, stem first.
inline std::string pillarText(StemBranch p) {
    std::string text(k_stem_names[p.stem]);
    text += k_branch_names[p.branch];
    return text;
}
