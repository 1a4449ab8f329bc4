#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/StemBranch.h"

// The calendar's names: solar terms, lunar months and days, stems and
// branches, in Traditional Chinese as the engine reckons with them.
namespace almanac::names {

// By term index: 0 小寒 in early January ... 23 冬至 in late December.
inline constexpr std::array<std::string_view, 24> k_solar_terms = {
    "小寒", "大寒", "立春", "雨水", "驚蟄", "春分", "清明", "榖雨", "立夏", "小滿", "芒種", "夏至",
    "小暑", "大暑", "立秋", "處暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};
// What stands for a term the table lacks.
inline constexpr std::string_view k_no_solar_term = "未有節氣資料";
// Index = month - 1.
inline constexpr std::array<std::string_view, 12> k_lunar_months = {
    "正月", "二月", "三月", "四月", "五月",   "六月",
    "七月", "八月", "九月", "十月", "十一月", "十二月"};
inline constexpr std::array<std::string_view, 12> k_leap_months = {
    "閏正月", "閏二月", "閏三月", "閏四月", "閏五月",   "閏六月",
    "閏七月", "閏八月", "閏九月", "閏十月", "閏十一月", "閏十二月"};
// Index = day - 1.
inline constexpr std::array<std::string_view, 30> k_lunar_days = {
    "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
    "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
    "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};
inline constexpr std::array<std::string_view, 12> k_branches = {"子", "丑", "寅", "卯", "辰", "巳",
                                                                "午", "未", "申", "酉", "戌", "亥"};
inline constexpr std::array<std::string_view, 10> k_stems = {"甲", "乙", "丙", "丁", "戊",
                                                             "己", "庚", "辛", "壬", "癸"};

// A name by index; empty for an index the table does not have, so that a
// value outside the calendar's domain reads as blank instead of faulting.
template <std::size_t N>
constexpr std::string_view at(const std::array<std::string_view, N>& table, int index) noexcept {
    return index >= 0 && std::size_t(index) < N ? table[std::size_t(index)] : std::string_view();
}

// "正月" for 1, "閏六月" for -6; empty for 0 or beyond 12.
constexpr std::string_view lunarMonth(int month) noexcept {
    return month > 0 ? at(k_lunar_months, month - 1) : at(k_leap_months, -month - 1);
}
constexpr std::string_view lunarDay(int day) noexcept {
    return at(k_lunar_days, day - 1);
}

// "甲辰": the stem and the branch.
inline std::string pillar(StemBranch p) {
    std::string word(at(k_stems, p.stem));
    word += at(k_branches, p.branch);
    return word;
}

} // namespace almanac::names
