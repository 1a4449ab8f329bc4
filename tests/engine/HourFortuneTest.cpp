#include "facts/HourFortune.h"

#include "adapter/ChineseCalendarConvert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

std::string pillarText(StemBranch p) {
    return std::string(ChineseCalendarConvert::sky[p.stem]) +
           std::string(ChineseCalendarConvert::earth[p.branch]);
}

// The hour pillar that the calendar gives double hour `branch` of `day`.
constexpr StemBranch hourOf(StemBranch day, int branch) {
    return {(branch + 2 * (day.stem % 5)) % StemBranch::stems, branch};
}

std::string marksOfDay(StemBranch day) {
    std::string marks;
    for (int b = 0; b < StemBranch::branches; ++b) {
        if (b > 0)
            marks += ' ';
        marks += almanac::HourFortune::result(day, hourOf(day, b));
    }
    return marks;
}

TEST(HourFortune, TwelveMarksOfADay) {
    const struct {
        int cyclePosition;
        const char* marks; // 子 to 亥
    } cases[] = {
        {0, "吉 吉 吉 吉 平 平 凶 吉 平 平 平 平"},  // 甲子
        {1, "吉 平 吉 吉 平 凶 平 凶 吉 平 吉 平"},  // 乙丑
        {6, "凶 吉 平 吉 平 平 平 吉 吉 平 吉 平"},  // 庚午
        {7, "平 凶 吉 吉 平 吉 吉 平 吉 吉 平 平"},  // 辛未
        {40, "吉 吉 吉 平 平 吉 凶 吉 吉 平 凶 平"}, // 甲辰
        {59, "吉 平 平 吉 吉 吉 吉 凶 平 平 平 平"}, // 癸亥
    };
    for (const auto& c : cases) {
        const auto day = StemBranch::fromCyclePosition(c.cyclePosition);
        EXPECT_EQ(marksOfDay(day), c.marks) << pillarText(day);
    }
}

TEST(HourFortune, NotMeetingHourReadsTheHourStem) {
    // The branches on which the hour stem is six after the day stem, by day stem.
    const char* expected[] = {"午", "巳", "辰", "卯", "寅", "丑亥", "子戌", "酉", "申", "未"};
    for (int s = 0; s < StemBranch::stems; ++s) {
        const StemBranch day{s, s};
        std::string hits;
        for (int b = 0; b < StemBranch::branches; ++b)
            if (almanac::HourFortune::notMeet(day, hourOf(day, b)))
                hits += ChineseCalendarConvert::earth[b];
        EXPECT_EQ(hits, expected[s]) << s;
    }
    EXPECT_FALSE(almanac::HourFortune::notMeet({0, 0}, {0, 6}))
        << "甲午 on a 甲 day: the branch alone";
}

TEST(HourFortune, SixtyDayTableIgnoresTheHourStem) {
    const StemBranch jiazi{0, 0};
    for (int stem : {0, 2, 4, 6, 8}) {
        EXPECT_TRUE(almanac::HourFortune::sixtyGood(jiazi, {stem, 0}));
        EXPECT_TRUE(almanac::HourFortune::sixtyBad(jiazi, {stem, 6}));
        EXPECT_FALSE(almanac::HourFortune::sixtyGood(jiazi, {stem, 6}));
    }
    EXPECT_FALSE(almanac::HourFortune::sixtyGood({0, 1}, {0, 0}))
        << "a day off the cycle matches no row";
}

// Where a lucky and an unlucky test hold together only their order decides.
TEST(HourFortune, OrderDecidesFortySevenPairs) {
    using Test = bool (*)(StemBranch, StemBranch) noexcept;
    const Test luckyTests[] = {almanac::HourFortune::look, almanac::HourFortune::kwaippl,
                               almanac::HourFortune::happy, almanac::HourFortune::sixtyGood};
    const Test unluckyTests[] = {almanac::HourFortune::notMeet, almanac::HourFortune::sixtyBad};
    int decided = 0;
    for (int k = 0; k < StemBranch::cycle; ++k)
        for (int b = 0; b < StemBranch::branches; ++b) {
            const auto day = StemBranch::fromCyclePosition(k);
            const auto hour = hourOf(day, b);
            const auto holds = [&](Test t) {
                return t(day, hour);
            };
            decided +=
                std::ranges::any_of(luckyTests, holds) && std::ranges::any_of(unluckyTests, holds);
        }
    EXPECT_EQ(decided, 47);
}

} // namespace
