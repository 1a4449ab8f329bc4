#include "facts/HourFortune.h"

#include "core/CalendarNames.h"

#include <array>
#include <cstdint>
#include <utility>

namespace {

using BranchMask = std::uint16_t; // bit b set for branch b, 12 bits used

// The branches named in a text of branch names, spaces between them allowed.
// An unknown name stops the compilation of the constexpr table that reads it.
constexpr BranchMask branchMask(std::string_view names) {
    BranchMask mask = 0;
    while (!names.empty()) {
        if (names.front() == ' ') {
            names.remove_prefix(1);
            continue;
        }
        int b = 0;
        while (b < StemBranch::branches && !names.starts_with(almanac::names::k_branches[b]))
            ++b;
        if (b == StemBranch::branches)
            throw "not a branch name";
        mask |= BranchMask(1u << b);
        names.remove_prefix(almanac::names::k_branches[b].size());
    }
    return mask;
}

constexpr bool hasBranch(BranchMask mask, StemBranch hour) noexcept {
    return (mask >> hour.branch) & 1u;
}

// The hours of the three branch tests that read the day stem only.
struct DayStemHours {
    std::string_view look;    // one branch
    std::string_view kwaippl; // two branches
    std::string_view happy;   // the joy-god hour
};

constexpr std::array<DayStemHours, StemBranch::stems> k_day_stem_hours{{
    /* 甲 */ {"寅", "丑 未", "寅"},
    /* 乙 */ {"卯", "子 申", "戌"},
    /* 丙 */ {"巳", "酉 亥", "申"},
    /* 丁 */ {"午", "酉 亥", "午"},
    /* 戊 */ {"巳", "丑 未", "辰"},
    /* 己 */ {"午", "子 申", "寅"},
    /* 庚 */ {"申", "丑 未", "戌"},
    /* 辛 */ {"酉", "寅 午", "申"},
    /* 壬 */ {"亥", "卯 巳", "午"},
    /* 癸 */ {"子", "卯 巳", "辰"},
}};

// The good and bad hours of each day of the sexagenary cycle, in cycle order.
struct SixtyDayHours {
    std::string_view day;
    std::string_view good;
    std::string_view bad;
};

constexpr std::array<SixtyDayHours, StemBranch::cycle> k_sixty_day_hours{{
    {"甲子", "子 丑 寅 卯", "午"},
    {"乙丑", "寅 卯 巳 申", "未"},
    {"丙寅", "子 丑 辰 未", "申"},
    {"丁卯", "寅 卯 午 未", "辰 酉"},
    {"戊辰", "寅 巳 申", "辰 戌"},
    {"己巳", "丑 寅 辰 巳", "酉 亥"},
    {"庚午", "丑 卯 申", "子 未"},
    {"辛未", "寅 卯 巳 申", "丑"},
    {"壬申", "子 丑 辰 巳", "寅"},
    {"癸酉", "寅 巳 午 未", "卯"},
    {"甲戌", "丑 卯 巳 亥", "辰"},
    {"乙亥", "丑 辰 未 戌", "巳"},
    {"丙子", "子 丑 寅 卯", "午 戌"},
    {"丁丑", "卯 巳 午 亥", "寅 未"},
    {"戊寅", "辰 巳 未", "申"},
    {"己卯", "寅 卯 午 未", "申 酉"},
    {"庚辰", "寅 辰 亥", "酉 戌"},
    {"辛巳", "丑 辰 午 未", "亥"},
    {"壬午", "丑 卯 午 未", "子"},
    {"癸未", "寅 卯 辰 巳", "丑 酉"},
    {"甲申", "子 丑 辰 巳", "寅 午"},
    {"乙酉", "子 丑 寅 酉", "卯"},
    {"丙戌", "子 丑 寅 巳 午", "辰 戌"},
    {"丁亥", "丑 辰 酉 亥", "巳"},
    {"戊子", "卯 巳", "午"},
    {"己丑", "寅 卯 巳", "未 酉"},
    {"庚寅", "子 丑 辰 巳", "申 亥"},
    {"辛卯", "子 寅 卯 巳", "酉"},
    {"壬辰", "丑 寅 辰 巳", "戌"},
    {"癸巳", "丑 卯 辰 巳", "亥"},
    {"甲午", "丑 寅 卯 午 未", "子"},
    {"乙未", "寅 卯 午 申", "丑"},
    {"丙申", "子 丑 未 戌", "寅"},
    {"丁酉", "子 丑 午", "卯"},
    {"戊戌", "寅 卯 未 申", "辰 巳"},
    {"己亥", "子 丑 寅 午", "巳 酉"},
    {"庚子", "子 丑 卯 申 酉", "午"},
    {"辛丑", "寅 卯 申 酉 亥", "未"},
    {"壬寅", "子 丑 午 未", "申"},
    {"癸卯", "寅 卯 巳 午", "酉"},
    {"甲辰", "子 丑 巳 申", "午 戌"},
    {"乙巳", "丑 辰 巳 未", "亥"},
    {"丙午", "丑 午 申 酉", "子"},
    {"丁未", "巳 午 申", "丑 酉"},
    {"戊申", "丑 辰 巳 午", "寅 申"},
    {"己酉", "子 午 未", "卯 辰 申"},
    {"庚戌", "丑 巳 午 申 亥", "辰"},
    {"辛亥", "丑 午 未 申", "巳"},
    {"壬子", "子 丑 未 酉", "午"},
    {"癸丑", "寅 卯 辰 巳", "未"},
    {"甲寅", "丑 寅 未 戌", "申"},
    {"乙卯", "子 卯 午 未", "酉"},
    {"丙辰", "子 寅 申 酉", "卯 戌"},
    {"丁巳", "辰 巳 午 未", "卯 申 酉 亥"},
    {"戊午", "卯 辰 午", "子 寅 未"},
    {"己未", "寅 卯 巳", "子 丑 辰 午 酉"},
    {"庚申", "辰 巳 未 申 酉", "寅"},
    {"辛酉", "寅 巳 午 未", "卯"},
    {"壬戌", "巳 午 未 申 酉 亥", "辰"},
    {"癸亥", "卯 辰 午 未", "巳"},
}};

struct StemMasks {
    BranchMask look, kwaippl, happy;
};

struct SixtyMasks {
    BranchMask good, bad;
};

constexpr auto k_stem_masks = [] {
    std::array<StemMasks, StemBranch::stems> masks{};
    for (int s = 0; s < StemBranch::stems; ++s) {
        const auto& row = k_day_stem_hours[s];
        masks[s] = {branchMask(row.look), branchMask(row.kwaippl), branchMask(row.happy)};
    }
    return masks;
}();

constexpr auto k_sixty_masks = [] {
    std::array<SixtyMasks, StemBranch::cycle> masks{};
    for (int k = 0; k < StemBranch::cycle; ++k)
        masks[k] = {branchMask(k_sixty_day_hours[k].good), branchMask(k_sixty_day_hours[k].bad)};
    return masks;
}();

constexpr bool sixtyRowsInCycleOrder() {
    for (int k = 0; k < StemBranch::cycle; ++k) {
        const auto p = StemBranch::fromCyclePosition(k);
        const auto day = k_sixty_day_hours[k].day;
        if (!day.starts_with(almanac::names::k_stems[p.stem]) ||
            !day.ends_with(almanac::names::k_branches[p.branch]))
            return false;
    }
    return true;
}
static_assert(sixtyRowsInCycleOrder());

constexpr bool noHourBothGoodAndBad() {
    for (const auto& m : k_sixty_masks)
        if (m.good & m.bad)
            return false;
    return true;
}
static_assert(noHourBothGoodAndBad());

// The tests in the order that decides the mark; the first that holds wins.
struct Step {
    bool (*test)(StemBranch, StemBranch) noexcept;
    std::string_view mark;
};

constexpr std::array<Step, 6> k_result_order{{
    {almanac::HourFortune::look, almanac::HourFortune::lucky},
    {almanac::HourFortune::kwaippl, almanac::HourFortune::lucky},
    {almanac::HourFortune::happy, almanac::HourFortune::lucky},
    {almanac::HourFortune::notMeet, almanac::HourFortune::unlucky},
    {almanac::HourFortune::sixtyGood, almanac::HourFortune::lucky},
    {almanac::HourFortune::sixtyBad, almanac::HourFortune::unlucky},
}};

// The mark of the first step whose test holds. Unrolled over the steps so that
// each test is a direct call the compiler can inline.
template <std::size_t... I>
std::string_view firstMark(StemBranch day, StemBranch hour, std::index_sequence<I...>) noexcept {
    std::string_view mark = almanac::HourFortune::neutral;
    (void)((k_result_order[I].test(day, hour) && (mark = k_result_order[I].mark, true)) || ...);
    return mark;
}

} // namespace

bool almanac::HourFortune::look(StemBranch day, StemBranch hour) noexcept {
    return hasBranch(k_stem_masks[day.stem].look, hour);
}

bool almanac::HourFortune::kwaippl(StemBranch day, StemBranch hour) noexcept {
    return hasBranch(k_stem_masks[day.stem].kwaippl, hour);
}

bool almanac::HourFortune::happy(StemBranch day, StemBranch hour) noexcept {
    return hasBranch(k_stem_masks[day.stem].happy, hour);
}

bool almanac::HourFortune::notMeet(StemBranch day, StemBranch hour) noexcept {
    return hour.stem == (day.stem + 6) % StemBranch::stems;
}

bool almanac::HourFortune::sixtyGood(StemBranch day, StemBranch hour) noexcept {
    return day.ok() && hasBranch(k_sixty_masks[day.cyclePosition()].good, hour);
}

bool almanac::HourFortune::sixtyBad(StemBranch day, StemBranch hour) noexcept {
    return day.ok() && hasBranch(k_sixty_masks[day.cyclePosition()].bad, hour);
}

std::string_view almanac::HourFortune::result(StemBranch day, StemBranch hour) noexcept {
    return firstMark(day, hour, std::make_index_sequence<k_result_order.size()>());
}
