#include "AuspiceFixture.h"
#include "adapter/GoodBadCalculator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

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
            EXPECT_EQ(bad.find("死神 ") != std::string::npos, officer == 3);
            EXPECT_EQ(bad.find("死氣 ") != std::string::npos, officer == 4);
            EXPECT_EQ(bad.find("土府 ") != std::string::npos, officer == 0);
            EXPECT_TRUE(good.empty() || good.back() == ' ');
            EXPECT_EQ(good.find("  "), std::string::npos);
            // Neither the month stem nor, for the good spirits, the year matters.
            EXPECT_EQ(G::getGod(P("乙巳"), {(mb + 2) % 10, mb}, day, on(2000, 1, 1)), good);
            EXPECT_EQ(G::getbadGod(P("甲辰"), {(mb + 4) % 10, mb}, day, date, 30, 15), bad);
        }
}

// The words of a list, split at its spaces.
std::vector<std::string> words(const std::string& list) {
    std::vector<std::string> out;
    for (std::size_t from = 0, space; (space = list.find(' ', from)) != std::string::npos;
         from = space + 1)
        out.push_back(list.substr(from, space - from));
    return out;
}

// Spirits that fall on one day stand in the almanac's order, the order of
// its lists of good and bad spirits (大時 大敗 咸池 being one entry).
TEST_F(SpiritLists, SpiritsOfOneDayStandInTheAlmanacsOrder) {
    const std::vector<std::string> goodOrder = {"天德", "天德合", "月德", "月德合", "四相", "天赦",
                                                "時德", "天願",   "月恩", "天巫",   "天喜", "益後",
                                                "續世", "三合",   "六合", "民日",   "天馬", "驛馬",
                                                "解神", "王日",   "母倉", "五富",   "天倉"};
    const std::vector<std::string> badOrder = {
        "劫煞", "災煞", "天狗", "月煞",   "月厭", "月害",     "四廢", "月刑", "天吏",
        "上朔", "歲破", "月破", "四離",   "四絕", "二分二至", "往亡", "歸忌", "月晦",
        "大時", "大敗", "咸池", "三娘煞", "死神", "死氣",     "遊禍", "五墓", "土府",
        "地囊", "土符", "九空", "厭對",   "四耗", "四窮",     "五虛"};
    const auto inOrder = [](const std::string& list, const std::vector<std::string>& order) {
        std::size_t last = 0;
        for (const std::string& w : words(list)) {
            const auto at = std::size_t(std::find(order.begin(), order.end(), w) - order.begin());
            if (at == order.size() || at < last)
                return false;
            last = at + 1;
        }
        return true;
    };
    // Days with the spirits of the solar terms and of the lunar days too:
    // before 春分 and on it, on 三娘煞 day 13 and on the last of a month.
    const std::pair<LocalDateTime, int> dates[] = {
        {on(2024, 3, 10), 15}, {on(2024, 3, 19), 13}, {on(2024, 3, 20), 30}, {on(2024, 5, 4), 27}};
    int longest = 0;
    for (const auto& [date, lunarDay] : dates)
        for (int y = 0; y < 10; ++y)
            for (int mb = 0; mb < 12; ++mb)
                for (int k = 0; k < 60; ++k) {
                    const StemBranch year = StemBranch::fromCyclePosition(y);
                    const StemBranch month{mb % 10, mb}, day = StemBranch::fromCyclePosition(k);
                    const std::string good = G::getGod(year, month, day, date);
                    const std::string bad = G::getbadGod(year, month, day, date, 30, lunarDay);
                    ASSERT_TRUE(inOrder(good, goodOrder)) << good;
                    ASSERT_TRUE(inOrder(bad, badOrder)) << bad;
                    longest = std::max(longest, int(words(bad).size()));
                }
    EXPECT_GE(longest, 8) << "days with many spirits at once";
}

} // namespace
