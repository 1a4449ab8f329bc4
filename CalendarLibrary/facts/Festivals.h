#pragma once

#include <array>
#include <string_view>

// The traditional festivals: most by lunar date, three by solar term.
//
//   almanac::festivals::lunarFestival(1, 1, 29)     // "春節"
//   almanac::festivals::lunarFestival(12, 29, 29)   // "除夕": the last day of the month
//   almanac::festivals::lunarFestival(-8, 15, 30)   // "": a leap month has none
//
// ChineseCalendarConvert::getfestival() answers for its current date.
namespace almanac::festivals {

struct LunarFestival {
    int month; // 1-12
    int day;   // 1-30, or lastDay
    std::string_view name;
};

// The day of a festival that falls on the month's last day, 29th or 30th.
inline constexpr int lastDay = 0;

// 小年 is the northern custom's 23rd; the south keeps the 24th.
inline constexpr std::array<LunarFestival, 12> k_lunar_festivals = {{
    {1, 1, "春節"},
    {1, 15, "元宵"},
    {2, 2, "龍抬頭"},
    {5, 5, "端午"},
    {7, 7, "七夕"},
    {7, 15, "中元"},
    {8, 15, "中秋"},
    {9, 9, "重陽"},
    {10, 15, "下元"},
    {12, 8, "臘八"},
    {12, 23, "小年"},
    {12, lastDay, "除夕"},
}};

struct TermFestival {
    int term;       // index in the solar-term table, 6 清明 ... 23 冬至
    int daysBefore; // the festival's day lies this many days before the term's
    std::string_view name;
};

// These follow the solar terms, so they fall where the term falls, in a
// leap month too.
inline constexpr std::array<TermFestival, 3> k_term_festivals = {{
    {6, 0, "清明"},
    {6, 1, "寒食"},
    {23, 0, "冬至"},
}};

// The festival of a lunar date, or empty. `lunarMonth` is negative for a
// leap month, in which no festival falls; `daysInMonth` is 29 or 30.
constexpr std::string_view lunarFestival(int lunarMonth, int lunarDay, int daysInMonth) noexcept {
    for (const LunarFestival& f : k_lunar_festivals)
        if (f.month == lunarMonth &&
            (f.day == lunarDay || (f.day == lastDay && lunarDay == daysInMonth)))
            return f.name;
    return {};
}

static_assert(lunarFestival(12, 30, 30) == "除夕" && lunarFestival(12, 29, 30).empty());
static_assert(lunarFestival(-1, 1, 29).empty());

} // namespace almanac::festivals
