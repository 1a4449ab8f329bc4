#pragma once

#include "core/StemBranch.h"
#include "rules/DayWarnings.h"
#include "rules/RuleText.h"
#include "rules/Spirit.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

// How each spirit falls on a day. Most follow a table over the month branch
// (only the month branch counts; the month stem never changes an answer);
// the rest follow the construct officer, the branch sum, the lunar day, the
// year pillar or the solar terms.
//
//   almanac::spiritrules::holdsOnPillars(Spirit::sixjoin, month, day)
//   almanac::spiritrules::ruleOf(Spirit::fourdepart).kind   // RuleKind::DayBeforeEquinoxSolstice
namespace almanac::spiritrules {

using ruletext::CellKind;
using ruletext::MonthTable;
using ruletext::monthTable;

struct TableRule {
    Spirit spirit;
    MonthTable cells;
};

// In every table the twelve cells run over the month branch, 子 丑 寅 ... 亥.
constexpr MonthTable branches(const std::array<std::string_view, 12>& cells) {
    return monthTable(CellKind::Branches, cells);
}
constexpr MonthTable stems(const std::array<std::string_view, 12>& cells) {
    return monthTable(CellKind::Stems, cells);
}
constexpr MonthTable stemsOrBranches(const std::array<std::string_view, 12>& cells) {
    return monthTable(CellKind::StemOrBranch, cells);
}
constexpr MonthTable pillars(const std::array<std::string_view, 12>& cells) {
    return monthTable(CellKind::Pillars, cells);
}

// clang-format off

// The day branch must be one of the branches in the cell.
inline constexpr TableRule k_day_branch_rules[] = {
    {Spirit::sixjoin,         branches({"丑", "子", "亥", "戌", "酉", "申", "未", "午", "巳", "辰", "卯", "寅"})},
    {Spirit::benefitafter,    branches({"巳", "亥", "子", "午", "丑", "未", "寅", "申", "卯", "酉", "辰", "戌"})},
    {Spirit::continuelife,    branches({"午", "子", "丑", "未", "寅", "申", "卯", "酉", "辰", "戌", "巳", "亥"})},
    {Spirit::gtd,             branches({"戌", "丑", "寅", "巳", "申", "亥", "卯", "午", "酉", "子", "辰", "未"})},
    {Spirit::monthprison,     branches({"卯", "戌", "巳", "子", "辰", "申", "午", "丑", "寅", "酉", "未", "亥"})},
    {Spirit::diasterbad,      branches({"午", "卯", "子", "酉", "午", "卯", "子", "酉", "午", "卯", "子", "酉"})},
    {Spirit::robbad,          branches({"巳", "寅", "亥", "申", "巳", "寅", "亥", "申", "巳", "寅", "亥", "申"})},
    {Spirit::peopleday,       branches({"卯", "卯", "午", "午", "午", "酉", "酉", "酉", "子", "子", "子", "卯"})},
    {Spirit::timegood,        branches({"寅", "寅", "午", "午", "午", "辰", "辰", "辰", "子", "子", "子", "寅"})},
    {Spirit::wongday,         branches({"亥", "亥", "寅", "寅", "寅", "巳", "巳", "巳", "申", "申", "申", "亥"})},
    {Spirit::monthprevent,    branches({"寅", "子", "丑", "寅", "子", "丑", "寅", "子", "丑", "寅", "子", "丑"})},
    {Spirit::runninghorse,    branches({"寅", "亥", "申", "巳", "寅", "亥", "申", "巳", "寅", "亥", "申", "巳"})},
    {Spirit::skyhorse,        branches({"申", "戌", "子", "寅", "辰", "午", "申", "戌", "子", "寅", "辰", "午"})},
    {Spirit::resolvegod,      branches({"午", "午", "申", "申", "戌", "戌", "子", "子", "寅", "寅", "辰", "辰"})},
    {Spirit::travelaccident,  branches({"亥", "申", "巳", "寅", "亥", "申", "巳", "寅", "亥", "申", "巳", "寅"})},
    {Spirit::soilword,        branches({"申", "子", "丑", "巳", "酉", "寅", "午", "戌", "卯", "未", "亥", "辰"})},
    {Spirit::fiverich,        branches({"巳", "申", "亥", "寅", "巳", "申", "亥", "寅", "巳", "申", "亥", "寅"})},
    {Spirit::nineempty,       branches({"申", "巳", "辰", "丑", "戌", "未", "寅", "子", "酉", "午", "亥", "卯"})},
    {Spirit::threejoin,       branches({"辰 申", "巳 酉", "午 戌", "未 亥", "子 申", "丑 酉", "寅 戌", "卯 亥", "子 辰", "丑 巳", "寅 午", "卯 未"})},
    {Spirit::motherwarehouse, branches({"申 酉", "申 酉", "子 亥", "子 亥", "子 亥", "寅 卯", "寅 卯", "寅 卯", "丑 辰 未 戌", "丑 辰 未 戌", "丑 辰 未 戌", "申 酉"})},
    {Spirit::fiveweak,        branches({"寅 午 戌", "寅 午 戌", "丑 巳 酉", "丑 巳 酉", "丑 巳 酉", "子 辰 申", "子 辰 申", "子 辰 申", "卯 未 亥", "卯 未 亥", "卯 未 亥", "寅 午 戌"})},
};

// The day stem must be one of the stems in the cell.
inline constexpr TableRule k_day_stem_rules[] = {
    {Spirit::monthbless,    stems({"甲", "辛", "丙", "丁", "庚", "己", "戊", "辛", "壬", "癸", "庚", "乙"})},
    {Spirit::monthgood,     stems({"壬", "庚", "丙", "甲", "壬", "庚", "丙", "甲", "壬", "庚", "丙", "甲"})},
    {Spirit::monthgoodjoin, stems({"丁", "乙", "辛", "己", "丁", "乙", "辛", "己", "丁", "乙", "辛", "己"})},
    {Spirit::fourchairman,  stems({"甲 乙", "甲 乙", "丙 丁", "丙 丁", "丙 丁", "戊 己", "戊 己", "戊 己", "壬 癸", "壬 癸", "壬 癸", "甲 乙"})},
};

// In some months the day branch is tested, in the others the day stem; the
// characters of stems and branches differ, so the cell says which.
inline constexpr TableRule k_day_stem_or_branch_rules[] = {
    {Spirit::skygood,     stemsOrBranches({"巳", "庚", "丁", "申", "壬", "辛", "亥", "甲", "癸", "寅", "丙", "乙"})},
    {Spirit::skygoodjoin, stemsOrBranches({"申", "乙", "壬", "巳", "丁", "丙", "寅", "己", "戊", "亥", "辛", "庚"})},
};

// The whole day pillar must be one of the pillars in the cell.
inline constexpr TableRule k_day_pillar_rules[] = {
    {Spirit::skywish,     pillars({"甲子", "癸未", "甲午", "甲戌", "乙酉", "丙子", "丁丑", "戊午", "甲寅", "丙辰", "辛卯", "戊辰"})},
    {Spirit::skyrelease,  pillars({"甲子", "甲子", "戊寅", "戊寅", "戊寅", "甲午", "甲午", "甲午", "戊申", "戊申", "戊申", "甲子"})},
    {Spirit::fourfai,     pillars({"丙午 丁巳", "丙午 丁巳", "庚申 辛酉", "庚申 辛酉", "庚申 辛酉", "壬子 癸亥", "壬子 癸亥", "壬子 癸亥", "甲寅 乙卯", "甲寅 乙卯", "甲寅 乙卯", "丙午 丁巳"})},
    {Spirit::fivetomb,    pillars({"壬辰", "戊辰", "乙未", "乙未", "戊辰", "丙戌", "丙戌", "戊辰", "辛丑", "辛丑", "戊辰", "壬辰"})},
    {Spirit::earthpocket, pillars({"辛未 辛酉", "乙未 乙酉", "庚子 庚午", "癸丑 癸未", "甲子 甲寅", "己丑 己卯", "戊辰 戊午", "癸巳 癸未", "丙寅 丙申", "丁卯 丁巳", "戊子 戊辰", "庚子 庚戌"})},
    {Spirit::fouruse,     pillars({"辛酉", "辛酉", "壬子", "壬子", "壬子", "乙卯", "乙卯", "乙卯", "戊午", "戊午", "戊午", "辛酉"})},
    {Spirit::fourpoor,    pillars({"癸亥", "癸亥", "乙亥", "乙亥", "乙亥", "丁亥", "丁亥", "丁亥", "辛亥", "辛亥", "辛亥", "癸亥"})},
};

// clang-format on

// The construct officer of a day: 0 建 when the day branch equals the month
// branch, then 除 滿 平 定 執 破 危 成 收 開 閉.
constexpr int construct(StemBranch month, StemBranch day) noexcept {
    return (day.branch - month.branch + 12) % 12;
}

// The day branch whose branch sum (month branch + day branch) mod 12 is i.
constexpr int branchWithSum(StemBranch month, int i) noexcept {
    return (i - month.branch + 24) % 12;
}

struct OfficerRule {
    Spirit spirit;
    int officer;
};

// Spirits that fall on one construct officer.
inline constexpr OfficerRule k_officer_rules[] = {
    {Spirit::skyhappy, ruletext::officer("成")},
    {Spirit::skywitch, ruletext::officer("滿")},
    {Spirit::skydog, ruletext::officer("滿")},
    {Spirit::normaldeathgod, ruletext::officer("平")},
    {Spirit::normaldeathgas, ruletext::officer("定")},
    {Spirit::soilhome, ruletext::officer("建")},
};

struct BranchSumRule {
    Spirit spirit;
    int sum;
};

// Spirits that fall on one branch sum.
inline constexpr BranchSumRule k_branch_sum_rules[] = {
    {Spirit::monthhate, 0},   {Spirit::monthsharp, 3}, {Spirit::skywarehouse, 4},
    {Spirit::bigtime, 5},     {Spirit::boringface, 6}, {Spirit::monthhai, 7},
    {Spirit::skyofficer, 11},
};

// 三娘煞 days of the lunar month.
inline constexpr std::array<int, 6> k_threelady_days = {3, 7, 13, 18, 22, 27};

constexpr bool isLastLunarDay(int lunar_month_num_of_day, int lunar_day) noexcept {
    return lunar_day == lunar_month_num_of_day;
}

constexpr bool isThreeLadyDay(int lunar_day) noexcept {
    for (int d : k_threelady_days)
        if (d == lunar_day)
            return true;
    return false;
}

// What decides a spirit, and so which inputs it reads.
enum class RuleKind : std::uint8_t {
    MonthTable,               // month and day pillars, one of the tables above
    Officer,                  // month and day pillars
    BranchSum,                // month and day pillars
    MonthClash,               // 月破: month and day pillars
    YearClash,                // 歲破: year and day pillars
    YearStemDay,              // 上朔: year and day pillars
    LastLunarDay,             // 月晦: length of the lunar month and lunar day
    ThreeLadyDay,             // 三娘煞: lunar day
    DayBeforeEquinoxSolstice, // 四離: the date and the solar-term table
    DayBeforeSeasonStart,     // 四絕: the date and the solar-term table
    EquinoxSolsticeDay,       // 二分二至: the date and the solar-term table
};

constexpr bool readsDate(RuleKind k) noexcept {
    return k == RuleKind::DayBeforeEquinoxSolstice || k == RuleKind::DayBeforeSeasonStart ||
           k == RuleKind::EquinoxSolsticeDay;
}
constexpr bool readsLunarDay(RuleKind k) noexcept {
    return k == RuleKind::LastLunarDay || k == RuleKind::ThreeLadyDay;
}
constexpr bool readsYear(RuleKind k) noexcept {
    return k == RuleKind::YearClash || k == RuleKind::YearStemDay;
}

struct SpiritRule {
    RuleKind kind{};
    int value = -1;                    // the officer or branch sum
    const MonthTable* table = nullptr; // for RuleKind::MonthTable
};

namespace detail {

constexpr std::array<SpiritRule, k_spirit_count> indexRules() {
    std::array<SpiritRule, k_spirit_count> rules{};
    std::array<bool, k_spirit_count> seen{};
    auto put = [&](Spirit s, SpiritRule r) {
        if (seen[std::size_t(s)])
            throw "a spirit has two rules";
        seen[std::size_t(s)] = true;
        rules[std::size_t(s)] = r;
    };
    for (const auto& r : k_day_branch_rules)
        put(r.spirit, {RuleKind::MonthTable, -1, &r.cells});
    for (const auto& r : k_day_stem_rules)
        put(r.spirit, {RuleKind::MonthTable, -1, &r.cells});
    for (const auto& r : k_day_stem_or_branch_rules)
        put(r.spirit, {RuleKind::MonthTable, -1, &r.cells});
    for (const auto& r : k_day_pillar_rules)
        put(r.spirit, {RuleKind::MonthTable, -1, &r.cells});
    for (const auto& r : k_officer_rules)
        put(r.spirit, {RuleKind::Officer, r.officer});
    for (const auto& r : k_branch_sum_rules)
        put(r.spirit, {RuleKind::BranchSum, r.sum});
    put(Spirit::monthbreak, {RuleKind::MonthClash});
    put(Spirit::yearbreak, {RuleKind::YearClash});
    put(Spirit::upsock, {RuleKind::YearStemDay});
    put(Spirit::monthfui, {RuleKind::LastLunarDay});
    put(Spirit::threelady, {RuleKind::ThreeLadyDay});
    put(Spirit::fourdepart, {RuleKind::DayBeforeEquinoxSolstice});
    put(Spirit::fourend, {RuleKind::DayBeforeSeasonStart});
    put(Spirit::twotwo, {RuleKind::EquinoxSolsticeDay});
    for (bool s : seen)
        if (!s)
            throw "a spirit has no rule";
    return rules;
}

} // namespace detail

inline constexpr std::array<SpiritRule, k_spirit_count> k_spirit_rules = detail::indexRules();

constexpr const SpiritRule& ruleOf(Spirit s) noexcept {
    return k_spirit_rules[std::size_t(s)];
}

// A spirit decided by the month and day pillars alone (RuleKind MonthTable,
// Officer, BranchSum or MonthClash).
constexpr bool holdsOnPillars(Spirit s, StemBranch month, StemBranch day) noexcept {
    const SpiritRule& r = ruleOf(s);
    switch (r.kind) {
    case RuleKind::MonthTable:
        return (*r.table)[month.branch].matches(day);
    case RuleKind::Officer:
        return construct(month, day) == r.value;
    case RuleKind::BranchSum:
        return branchWithSum(month, r.value) == day.branch;
    case RuleKind::MonthClash:
        return day.branch == daywarnings::clashingBranch(month.branch);
    default:
        return false;
    }
}

constexpr bool decidedByPillars(RuleKind k) noexcept {
    return k == RuleKind::MonthTable || k == RuleKind::Officer || k == RuleKind::BranchSum ||
           k == RuleKind::MonthClash;
}

namespace detail {

constexpr SpiritSet pillarDecided() {
    SpiritSet all = 0;
    for (std::size_t i = 0; i < k_spirit_count; ++i)
        if (decidedByPillars(k_spirit_rules[i].kind))
            all |= bitOf(Spirit(i));
    return all;
}

// Column: cycle position of the day.
using PillarSpiritRow = std::array<SpiritSet, StemBranch::cycle>;
// Row: month branch.
using PillarSpiritTable = std::array<PillarSpiritRow, StemBranch::branches>;

constexpr PillarSpiritRow tabulatePillarSpirits(int monthBranch) {
    PillarSpiritRow row{};
    for (int k = 0; k < StemBranch::cycle; ++k)
        for (std::size_t i = 0; i < k_spirit_count; ++i)
            if (holdsOnPillars(Spirit(i), {monthBranch % 10, monthBranch},
                               StemBranch::fromCyclePosition(k)))
                row[k] |= bitOf(Spirit(i));
    return row;
}

// One constant per month branch: each constant is evaluated on a budget of
// its own, and the whole table at once takes more steps than clang allows.
template <int monthBranch>
inline constexpr PillarSpiritRow k_pillar_spirit_row = tabulatePillarSpirits(monthBranch);

template <int... monthBranch>
constexpr PillarSpiritTable joinPillarSpiritRows(std::integer_sequence<int, monthBranch...>) {
    return {k_pillar_spirit_row<monthBranch>...};
}

} // namespace detail

// The spirits decided by the month and day pillars alone.
inline constexpr SpiritSet k_pillar_decided = detail::pillarDecided();

// Every spirit of k_pillar_decided that falls in a month of that branch on
// that day, tabulated once from the rules above.
inline constexpr detail::PillarSpiritTable k_pillar_spirits =
    detail::joinPillarSpiritRows(std::make_integer_sequence<int, StemBranch::branches>{});

constexpr SpiritSet pillarSpirits(StemBranch month, StemBranch day) noexcept {
    return k_pillar_spirits[month.branch][day.cyclePosition()];
}

} // namespace almanac::spiritrules
