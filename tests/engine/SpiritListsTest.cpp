#include "AuspiceFixture.h"
#include "GoodBadCalculator.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using G = GoodBadCalculator;

class SpiritLists : public AuspiceFixture {};

TEST_F(SpiritLists, WorkedExamples) {
    struct Case {
        StemBranch year, month, day;
        std::optional<std::string> good; // not given for every example
        std::string bad;
    };
    const Case cases[] = {
        {P("甲辰"), P("丙寅"), P("甲子"), "益後 天馬 母倉 ", "災煞 "},
        {P("甲辰"), P("甲子"), P("甲午"), "四相 月恩 續世 解神 ", "災煞 月破 厭對 五虛 "},
        {P("甲辰"), P("丙寅"), P("壬辰"), "天德合 天巫 ", "天狗 九空 厭對 "},
        {P("乙巳"), P("戊辰"), P("癸丑"), std::nullopt, "大時 大敗 咸池 五虛 "},
    };
    // Lunar day 15 of a 30-day month; no solar term on the day or the next.
    const auto date = on(2024, 3, 10, 14, 30);
    for (const auto& c : cases) {
        if (c.good)
            EXPECT_EQ(G::getGod(c.year, c.month, c.day, date), *c.good);
        EXPECT_EQ(G::getbadGod(c.year, c.month, c.day, date, 30, 15), c.bad);
    }
}

TEST_F(SpiritLists, DateAndLunarSpiritsTakeTheirPlaces) {
    // The day before 春分 on lunar day 13: 四離 comes before 三娘煞.
    EXPECT_EQ(G::getbadGod(P("甲辰"), P("丙寅"), P("甲子"), on(2024, 3, 19), 30, 13),
              "災煞 四離 三娘煞 ");
    // 春分 itself on the last day of a 29-day month.
    EXPECT_EQ(G::getbadGod(P("甲辰"), P("丙寅"), P("甲子"), on(2024, 3, 20), 29, 29),
              "災煞 二分二至 月晦 ");
    // The lunar arguments come month length first: (30, 29) is not 月晦.
    EXPECT_EQ(G::getbadGod(P("甲辰"), P("丙寅"), P("甲子"), on(2024, 3, 10), 30, 29), "災煞 ");
}

TEST_F(SpiritLists, EverySpiritIsTestedOnItsOwn) {
    const auto date = on(2024, 3, 10);
    for (int mb = 0; mb < 12; ++mb)
        for (int k = 0; k < 60; ++k) {
            const StemBranch month{mb % 10, mb}, day = StemBranch::fromCyclePosition(k);
            const std::string good = G::getGod(P("甲辰"), month, day, date);
            const std::string bad = G::getbadGod(P("甲辰"), month, day, date, 30, 15);
            const int officer = G::getconstruct(month, day);
            EXPECT_EQ(good.find("天巫 ") != std::string::npos, officer == 2);
            EXPECT_EQ(bad.find("天狗 ") != std::string::npos, officer == 2);
            EXPECT_EQ(bad.find("月破 ") != std::string::npos, officer == 6);
            EXPECT_TRUE(good.empty() || good.back() == ' ');
            EXPECT_EQ(good.find("  "), std::string::npos);
            // Neither the month stem nor, for the good spirits, the year matters.
            EXPECT_EQ(G::getGod(P("乙巳"), {(mb + 2) % 10, mb}, day, on(2000, 1, 1)), good);
            EXPECT_EQ(G::getbadGod(P("甲辰"), {(mb + 4) % 10, mb}, day, date, 30, 15), bad);
        }
}

} // namespace
