#include "AuspiceFixture.h"
#include "adapter/GoodBadCalculator.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using G = GoodBadCalculator;

// Cycle positions of the days on which check(year, day) holds.
template <class Check> std::vector<int> daysWhere(Check check, StemBranch year) {
    std::vector<int> days;
    for (int k = 0; k < 60; ++k)
        if (check(year, P("丙寅"), StemBranch::fromCyclePosition(k)))
            days.push_back(k);
    return days;
}

TEST(DayWarnings, UpsockFallsOnOnePillarPerYearStem) {
    const std::pair<StemBranch, StemBranch> cases[] = {
        {P("甲辰"), P("癸亥")}, {P("乙巳"), P("己巳")}, {P("丙午"), P("乙亥")},
        {P("丁未"), P("辛巳")}, {P("戊申"), P("丁亥")}, {P("己酉"), P("癸巳")},
        {P("庚戌"), P("己亥")}, {P("辛亥"), P("乙巳")}, {P("壬子"), P("辛亥")},
        {P("癸丑"), P("丁巳")}, {P("甲子"), P("癸亥")}, // the year branch plays no part
    };
    for (const auto& [year, day] : cases)
        EXPECT_EQ(daysWhere(G::checkupsock, year), std::vector{day.cyclePosition()});
}

TEST(DayWarnings, BreaksAreTheClashingBranch) {
    for (int k = 0; k < 60; ++k) {
        const auto day = StemBranch::fromCyclePosition(k);
        EXPECT_EQ(G::checkyearbreak(P("甲子"), P("丙寅"), day), day.branch == 6);
        EXPECT_EQ(G::checkmonthbreak(P("丙寅"), day), day.branch == 8);
        for (int mb = 0; mb < 12; ++mb) {
            const StemBranch month{mb % 10, mb};
            EXPECT_EQ(G::checkmonthbreak(month, day), G::getconstruct(month, day) == 6);
        }
    }
}

class DayWarningsTable : public AuspiceFixture {};

TEST_F(DayWarningsTable, SolarTermChecksCompareCalendarDays) {
    // 春分 2024-03-20 23:30, 立夏 2024-05-05 00:10, 冬至 2024-12-21 12:00.
    struct Case {
        LocalDateTime date;
        bool fourdepart, fourend, twotwo;
    };
    const Case cases[] = {
        {on(2024, 3, 19), true, false, false},  {on(2024, 3, 19, 23, 59), true, false, false},
        {on(2024, 3, 20), false, false, true},  {on(2024, 3, 20, 23, 59), false, false, true},
        {on(2024, 3, 21), false, false, false}, {on(2024, 5, 4, 0, 5), false, true, false},
        {on(2024, 5, 5), false, false, false},  {on(2024, 12, 20, 8), true, false, false},
        {on(2024, 12, 21), false, false, true}, {on(2024, 12, 31), false, false, false},
        {on(2023, 3, 19), false, false, false}, // a year the table lacks
    };
    for (const auto& c : cases) {
        EXPECT_EQ(G::checkfourdepart(c.date), c.fourdepart) << c.date.toIsoString();
        EXPECT_EQ(G::checkfourend(c.date), c.fourend) << c.date.toIsoString();
        EXPECT_EQ(G::checktwotwo(c.date), c.twotwo) << c.date.toIsoString();
    }
}

// The eight terms that fix 四離, 四絕 and 二分二至, on their dates in a
// published almanac (the Hong Kong Observatory's solar terms of 2023 and
// 2024), read from the committed table.
TEST_F(DayWarningsTable, TheEightTermsOfTheCommittedTable) {
    table = almanac::EngineHooks::folderReader(almanac::EngineHooks::defaultResourceFolder())(
        "solarterm");
    ASSERT_TRUE(table);
    struct Case {
        const char* term;
        LocalDateTime day;
        bool equinoxOrSolstice;
    };
    const Case cases[] = {
        {"立春", on(2023, 2, 4), false},  {"春分", on(2023, 3, 21), true},
        {"立夏", on(2023, 5, 6), false},  {"夏至", on(2023, 6, 21), true},
        {"立秋", on(2023, 8, 8), false},  {"秋分", on(2023, 9, 23), true},
        {"立冬", on(2023, 11, 8), false}, {"冬至", on(2023, 12, 22), true},
        {"立春", on(2024, 2, 4), false},  {"春分", on(2024, 3, 20), true},
        {"立夏", on(2024, 5, 5), false},  {"夏至", on(2024, 6, 21), true},
        {"立秋", on(2024, 8, 7), false},  {"秋分", on(2024, 9, 22), true},
        {"立冬", on(2024, 11, 7), false}, {"冬至", on(2024, 12, 21), true},
    };
    for (const auto& c : cases) {
        const LocalDateTime before = c.day.addDays(-1), after = c.day.addDays(1);
        EXPECT_EQ(G::checkfourdepart(before), c.equinoxOrSolstice) << c.term;
        EXPECT_EQ(G::checkfourend(before), !c.equinoxOrSolstice) << c.term;
        EXPECT_FALSE(G::checktwotwo(before)) << c.term;
        EXPECT_EQ(G::checktwotwo(c.day), c.equinoxOrSolstice) << c.term;
        EXPECT_FALSE(G::checkfourdepart(c.day) || G::checkfourend(c.day)) << c.term;
        EXPECT_FALSE(G::checktwotwo(after) || G::checkfourdepart(after) || G::checkfourend(after))
            << c.term;
    }
}

TEST_F(DayWarningsTable, AFailedReloadLeavesNoStaleTable) {
    ASSERT_TRUE(G::checktwotwo(on(2024, 3, 20)));
    table = "5\t2024\t3\t20\n";
    EXPECT_FALSE(G::readSolarTermTextFile("solarterm"));
    EXPECT_TRUE(G::solar_term_source.empty());
    EXPECT_FALSE(G::checktwotwo(on(2024, 3, 20)));
}

TEST_F(DayWarningsTable, AMissingTableAnswersFalseAndIsLoadedLater) {
    table.reset();
    EXPECT_FALSE(G::checktwotwo(on(2024, 3, 20)));
    EXPECT_FALSE(G::initcompleted);
    table = year2024();
    EXPECT_TRUE(G::checktwotwo(on(2024, 3, 20)));
    EXPECT_TRUE(G::initcompleted);
    EXPECT_EQ(G::solar_term_source.size(), 24u);
    G::init();
    EXPECT_EQ(G::solar_term_source.at("2024_8"), on(2024, 5, 5, 0, 10));
}

TEST_F(DayWarningsTable, TheFirstWarningInOrderWins) {
    const StemBranch year = P("甲辰"), month = P("丙寅");
    struct Case {
        StemBranch day;
        LocalDateTime date;
        std::string_view warning;
    };
    const Case cases[] = {
        {P("甲戌"), on(2024, 3, 19), "日值歲破 大事勿用"}, // 歲破 and 四離
        {P("癸亥"), on(2024, 3, 1), "日值上朔 諸事不宜"},
        {P("丙申"), on(2024, 3, 19), "日值月破 大事勿用"}, // 月破 and 四離
        {P("甲子"), on(2024, 3, 19), "日值四離 諸事不宜"},
        {P("甲子"), on(2024, 5, 4), "日值四絕 諸事不宜"},
        {P("甲子"), on(2024, 3, 20), ""}, // 二分二至 gives no warning
    };
    for (const auto& c : cases)
        EXPECT_EQ(G::getdaywarning(year, month, c.day, c.date), c.warning) << c.date.toIsoString();
    // 己巳 is the 上朔 day of an 乙 year and clashes with a 亥 year.
    EXPECT_TRUE(G::checkyearbreak(P("乙亥"), month, P("己巳")));
    EXPECT_EQ(G::getdaywarning(P("乙亥"), month, P("己巳"), on(2024, 3, 1)), "日值上朔 諸事不宜");
}

} // namespace
