#include "AuspiceFixture.h"
#include "adapter/GoodBadCalculator.h"

#include <gtest/gtest.h>

namespace {

using G = GoodBadCalculator;

class ActivityScores : public AuspiceFixture {
protected:
    // A day with no solar term on it or the next day.
    const LocalDateTime plainDate = on(2024, 3, 10);
};

TEST_F(ActivityScores, WorkedExamples) {
    struct Case {
        StemBranch month, day;
        almanac::Activity activity;
        int score;
    };
    const Case cases[] = {
        // 丙寅 month, 甲子 day: officer 開, 災煞.
        {P("丙寅"), P("甲子"), almanac::Activity::trade, 2},
        {P("丙寅"), P("甲子"), almanac::Activity::openwarehouse, -4},
        {P("丙寅"), P("甲子"), almanac::Activity::school, 3},
        {P("丙寅"), P("甲子"), almanac::Activity::pray, 3},
        {P("丙寅"), P("甲子"), almanac::Activity::marriage, -1},
        // 甲子 month, 甲午 day: officer 破, 月破.
        {P("甲子"), P("甲午"), almanac::Activity::marriage, -5},
        {P("甲子"), P("甲午"), almanac::Activity::breakhouse, 2},
        {P("甲子"), P("甲午"), almanac::Activity::openwarehouse, -6},
        // 滿 with nothing else for prayer: +1 天巫 and -3 天狗.
        {P("丙寅"), P("甲辰"), almanac::Activity::pray, -2},
        // 建 for the storehouse: -3 for the officer and -1 for 土府.
        {P("丙寅"), P("壬寅"), almanac::Activity::openwarehouse, -4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(G::score(c.activity, c.month, c.day, plainDate, 15, 30), c.score)
            << almanac::fieldOf(c.activity) << " " << c.day.cyclePosition();
}

TEST_F(ActivityScores, FishingOnItsOfficersLosesToGtdAndTheSolsticeDays) {
    // 午 month: 乙丑 is 危; 乙卯 is 收 and 往亡. 2024-03-20 is 春分 (二分二至).
    const StemBranch month = P("庚午");
    EXPECT_EQ(G::score_fishing(month, P("乙丑"), plainDate, 15, 30), 3);
    EXPECT_EQ(G::score_fishing(month, P("乙丑"), on(2024, 3, 20), 15, 30), 0);
    EXPECT_EQ(G::score_fishing(month, P("乙卯"), plainDate, 15, 30), 0);
    EXPECT_EQ(G::score_fishing(month, P("乙卯"), on(2024, 3, 20), 15, 30), -3);
}

TEST_F(ActivityScores, MarriageWeighsTheLunarDay) {
    const auto marriage = [&](int lunar_day, int length) {
        return G::score_marriage(P("丙寅"), P("甲子"), plainDate, lunar_day, length);
    };
    const int base = marriage(15, 30);
    for (int d : {3, 7, 13, 18, 22, 27})
        EXPECT_EQ(marriage(d, 30), base - 3) << d;
    EXPECT_EQ(marriage(30, 30), base - 3);
    EXPECT_EQ(marriage(29, 29), base - 3);
    EXPECT_EQ(marriage(29, 30), base);
}

TEST_F(ActivityScores, DateChecksReachOnlyTheActivitiesThatTakeADate) {
    // The day before 春分 is 四離: -3 wherever the row weighs it.
    const StemBranch month = P("丙寅"), day = P("甲子");
    struct Case {
        almanac::Activity activity;
        int change;
    };
    const Case cases[] = {
        {almanac::Activity::pray, 0},           {almanac::Activity::bless, -3},
        {almanac::Activity::school, 0},         {almanac::Activity::work, -3},
        {almanac::Activity::ask_name, -3},      {almanac::Activity::marriage, -3},
        {almanac::Activity::moving, -3},        {almanac::Activity::bedding, -3},
        {almanac::Activity::release, 0},        {almanac::Activity::building, -3},
        {almanac::Activity::fixdoor, -3},       {almanac::Activity::breakhouse, 0},
        {almanac::Activity::fishing, 0},        {almanac::Activity::fillholes, 0},
        {almanac::Activity::decorate, 0},       {almanac::Activity::plant, 0},
        {almanac::Activity::drillwell, 0},      {almanac::Activity::eatgrass, 0},
        {almanac::Activity::openwarehouse, -3}, {almanac::Activity::trade, -3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(G::score(c.activity, month, day, on(2024, 3, 19), 15, 30) -
                      G::score(c.activity, month, day, plainDate, 15, 30),
                  c.change)
            << almanac::fieldOf(c.activity);
}

// A day's date and lunar day with the length of its lunar month. A plain
// struct, since clang 14 cannot capture structured bindings in a lambda.
struct DayCase {
    LocalDateTime date;
    int lunar_day, length;
};

TEST_F(ActivityScores, NamedOperationsMatchTheirRows) {
    for (int mb = 0; mb < 12; ++mb)
        for (int k = 0; k < 60; k += 7)
            for (const DayCase& c : {DayCase{plainDate, 15, 30},
                                     {on(2024, 3, 19), 13, 30},
                                     {on(2024, 5, 4), 29, 29}}) {
                const StemBranch m{mb % 10, mb}, d = StemBranch::fromCyclePosition(k);
                const auto score = [&](almanac::Activity a) {
                    return G::score(a, m, d, c.date, c.lunar_day, c.length);
                };
                const auto all = [&](auto op) {
                    return op(m, d, c.date, c.lunar_day, c.length);
                };
                ASSERT_EQ(G::score_pray_to_god(m, d), score(almanac::Activity::pray));
                ASSERT_EQ(G::score_get_blessed(m, d, c.date), score(almanac::Activity::bless));
                ASSERT_EQ(G::score_school(m, d), score(almanac::Activity::school));
                ASSERT_EQ(G::score_goto_work(m, d, c.date), score(almanac::Activity::work));
                ASSERT_EQ(all(G::score_ask_name), score(almanac::Activity::ask_name));
                ASSERT_EQ(all(G::score_marriage), score(almanac::Activity::marriage));
                ASSERT_EQ(all(G::score_moving), score(almanac::Activity::moving));
                ASSERT_EQ(all(G::score_bedding), score(almanac::Activity::bedding));
                ASSERT_EQ(all(G::score_release), score(almanac::Activity::release));
                ASSERT_EQ(all(G::score_building), score(almanac::Activity::building));
                ASSERT_EQ(all(G::score_fixdoor), score(almanac::Activity::fixdoor));
                ASSERT_EQ(all(G::score_breakhouse), score(almanac::Activity::breakhouse));
                ASSERT_EQ(all(G::score_fishing), score(almanac::Activity::fishing));
                ASSERT_EQ(all(G::score_fillholes), score(almanac::Activity::fillholes));
                ASSERT_EQ(all(G::score_decorate), score(almanac::Activity::decorate));
                ASSERT_EQ(all(G::score_plant), score(almanac::Activity::plant));
                ASSERT_EQ(all(G::score_drillwell), score(almanac::Activity::drillwell));
                ASSERT_EQ(all(G::score_eatgrass), score(almanac::Activity::eatgrass));
                ASSERT_EQ(all(G::score_openwarehouse), score(almanac::Activity::openwarehouse));
                ASSERT_EQ(all(G::score_trade), score(almanac::Activity::trade));
            }
}

TEST_F(ActivityScores, TheMonthStemNeverChangesAScore) {
    for (int mb = 0; mb < 12; ++mb)
        for (int k = 0; k < 60; ++k)
            for (std::size_t a = 0; a < almanac::k_activity_count; ++a) {
                const auto d = StemBranch::fromCyclePosition(k);
                ASSERT_EQ(
                    G::score(almanac::Activity(a), {mb % 10, mb}, d, plainDate, 15, 30),
                    G::score(almanac::Activity(a), {(mb + 2) % 10, mb}, d, plainDate, 15, 30));
            }
}

} // namespace
