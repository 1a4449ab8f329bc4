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
        Activity activity;
        int score;
    };
    const Case cases[] = {
        // 丙寅 month, 甲子 day: officer 開, 災煞.
        {P("丙寅"), P("甲子"), Activity::trade, 2},
        {P("丙寅"), P("甲子"), Activity::openwarehouse, -4},
        {P("丙寅"), P("甲子"), Activity::school, 3},
        {P("丙寅"), P("甲子"), Activity::pray, 3},
        {P("丙寅"), P("甲子"), Activity::marriage, -1},
        // 甲子 month, 甲午 day: officer 破, 月破.
        {P("甲子"), P("甲午"), Activity::marriage, -5},
        {P("甲子"), P("甲午"), Activity::breakhouse, 2},
        {P("甲子"), P("甲午"), Activity::openwarehouse, -6},
        // 滿 with nothing else for prayer: +1 天巫 and -3 天狗.
        {P("丙寅"), P("甲辰"), Activity::pray, -2},
        // 建 for the storehouse: -3 for the officer and -1 for 土府.
        {P("丙寅"), P("壬寅"), Activity::openwarehouse, -4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(G::score(c.activity, c.month, c.day, plainDate, 15, 30), c.score)
            << fieldOf(c.activity) << " " << c.day.cyclePosition();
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
        Activity activity;
        int change;
    };
    const Case cases[] = {
        {Activity::pray, 0},           {Activity::bless, -3},    {Activity::school, 0},
        {Activity::work, -3},          {Activity::ask_name, -3}, {Activity::marriage, -3},
        {Activity::moving, -3},        {Activity::bedding, -3},  {Activity::release, 0},
        {Activity::building, -3},      {Activity::fixdoor, -3},  {Activity::breakhouse, 0},
        {Activity::fishing, 0},        {Activity::fillholes, 0}, {Activity::decorate, 0},
        {Activity::plant, 0},          {Activity::drillwell, 0}, {Activity::eatgrass, 0},
        {Activity::openwarehouse, -3}, {Activity::trade, -3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(G::score(c.activity, month, day, on(2024, 3, 19), 15, 30) -
                      G::score(c.activity, month, day, plainDate, 15, 30),
                  c.change)
            << fieldOf(c.activity);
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
                const auto score = [&](Activity a) {
                    return G::score(a, m, d, c.date, c.lunar_day, c.length);
                };
                const auto all = [&](auto op) {
                    return op(m, d, c.date, c.lunar_day, c.length);
                };
                ASSERT_EQ(G::score_pray_to_god(m, d), score(Activity::pray));
                ASSERT_EQ(G::score_get_blessed(m, d, c.date), score(Activity::bless));
                ASSERT_EQ(G::score_school(m, d), score(Activity::school));
                ASSERT_EQ(G::score_goto_work(m, d, c.date), score(Activity::work));
                ASSERT_EQ(all(G::score_ask_name), score(Activity::ask_name));
                ASSERT_EQ(all(G::score_marriage), score(Activity::marriage));
                ASSERT_EQ(all(G::score_moving), score(Activity::moving));
                ASSERT_EQ(all(G::score_bedding), score(Activity::bedding));
                ASSERT_EQ(all(G::score_release), score(Activity::release));
                ASSERT_EQ(all(G::score_building), score(Activity::building));
                ASSERT_EQ(all(G::score_fixdoor), score(Activity::fixdoor));
                ASSERT_EQ(all(G::score_breakhouse), score(Activity::breakhouse));
                ASSERT_EQ(all(G::score_fishing), score(Activity::fishing));
                ASSERT_EQ(all(G::score_fillholes), score(Activity::fillholes));
                ASSERT_EQ(all(G::score_decorate), score(Activity::decorate));
                ASSERT_EQ(all(G::score_plant), score(Activity::plant));
                ASSERT_EQ(all(G::score_drillwell), score(Activity::drillwell));
                ASSERT_EQ(all(G::score_eatgrass), score(Activity::eatgrass));
                ASSERT_EQ(all(G::score_openwarehouse), score(Activity::openwarehouse));
                ASSERT_EQ(all(G::score_trade), score(Activity::trade));
            }
}

TEST_F(ActivityScores, TheMonthStemNeverChangesAScore) {
    for (int mb = 0; mb < 12; ++mb)
        for (int k = 0; k < 60; ++k)
            for (std::size_t a = 0; a < k_activity_count; ++a) {
                const auto d = StemBranch::fromCyclePosition(k);
                ASSERT_EQ(G::score(Activity(a), {mb % 10, mb}, d, plainDate, 15, 30),
                          G::score(Activity(a), {(mb + 2) % 10, mb}, d, plainDate, 15, 30));
            }
}

} // namespace
