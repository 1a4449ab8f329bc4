#include "AuspiceFixture.h"
#include "adapter/GoodBadCalculator.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

namespace {

using G = GoodBadCalculator;
using Predicate = bool (*)(StemBranch, StemBranch) noexcept;

struct NamedPredicate {
    const char* name;
    Predicate check;
};

constexpr NamedPredicate k_predicates[] = {
    {"skygood", G::checkskygood},
    {"skygoodjoin", G::checkskygoodjoin},
    {"skywish", G::checkskywish},
    {"monthbless", G::checkmonthbless},
    {"sixjoin", G::checksixjoin},
    {"threejoin", G::checkthreejoin},
    {"benefitafter", G::checkbenefitafter},
    {"continuelife", G::checkcontinuelife},
    {"gtd", G::checkgtd},
    {"monthprison", G::checkmonthprison},
    {"monthgood", G::checkmonthgood},
    {"monthgoodjoin", G::checkmonthgoodjoin},
    {"diasterbad", G::checkdiasterbad},
    {"robbad", G::checkrobbad},
    {"fourchairman", G::checkfourchairman},
    {"peopleday", G::checkpeopleday},
    {"skyrelease", G::checkskyrelease},
    {"timegood", G::checktimegood},
    {"wongday", G::checkwongday},
    {"fourfai", G::checkfourfai},
    {"monthprevent", G::checkmonthprevent},
    {"runninghorse", G::checkrunninghorse},
    {"skyhorse", G::checkskyhorse},
    {"resolvegod", G::checkresolvegod},
    {"travelaccident", G::checktravelaccident},
    {"fivetomb", G::checkfivetomb},
    {"earthpocket", G::checkearthpocket},
    {"soilword", G::checksoilword},
    {"motherwarehouse", G::checkmotherwarehouse},
    {"fiverich", G::checkfiverich},
    {"nineempty", G::checknineempty},
    {"fouruse", G::checkfouruse},
    {"fourpoor", G::checkfourpoor},
    {"fiveweak", G::checkfiveweak},
    {"skywitch", G::checkskywitch},
    {"skydog", G::checkskydog},
};

// Month pillars of one branch: the stem is any of the two of matching parity.
StemBranch monthOf(int branch, int stemChoice = 0) {
    return {(branch + 2 * stemChoice) % 10, branch};
}

// Days of the month (branch mb) on which the predicate holds, as pillars.
std::set<int> daysWhere(Predicate check, int mb) {
    std::set<int> days;
    for (int k = 0; k < 60; ++k)
        if (check(monthOf(mb), StemBranch::fromCyclePosition(k)))
            days.insert(k);
    return days;
}

constexpr int k_prevent_branch[3] = {2, 0, 1};
constexpr int k_season_first_month[4] = {2, 5, 8, 11};

int season(int mb) {
    return mb == 0 || mb == 1 ? 3 : (mb - 2) / 3;
}

TEST(SpiritRules, TheMonthStemNeverChangesAnAnswer) {
    for (const auto& p : k_predicates)
        for (int mb = 0; mb < 12; ++mb)
            for (int k = 0; k < 60; ++k)
                for (int choice = 1; choice < 5; ++choice) {
                    const auto day = StemBranch::fromCyclePosition(k);
                    ASSERT_EQ(p.check(monthOf(mb, choice), day), p.check(monthOf(mb), day))
                        << p.name << " month branch " << mb << " day " << k;
                }
}

// The compile-time table against the rules it is built from, evaluated at
// run time for every month pillar and day.
TEST(SpiritRules, PillarSpiritTableHoldsWhatTheRulesSay) {
    for (int mb = 0; mb < 12; ++mb)
        for (int choice = 0; choice < 5; ++choice)
            for (int k = 0; k < 60; ++k) {
                const StemBranch month = monthOf(mb, choice),
                                 day = StemBranch::fromCyclePosition(k);
                almanac::SpiritSet expected = 0;
                for (std::size_t i = 0; i < almanac::k_spirit_count; ++i)
                    if (almanac::spiritrules::holdsOnPillars(almanac::Spirit(i), month, day))
                        expected |= almanac::bitOf(almanac::Spirit(i));
                ASSERT_EQ(almanac::spiritrules::pillarSpirits(month, day), expected)
                    << "month branch " << mb << " day " << k;
                ASSERT_EQ(expected & ~almanac::spiritrules::k_pillar_decided, 0u);
            }
}

TEST(SpiritRules, TablesAgreeWithTheirClosedForms) {
    for (int mb = 0; mb < 12; ++mb)
        for (int k = 0; k < 60; ++k) {
            const StemBranch month = monthOf(mb), day = StemBranch::fromCyclePosition(k);
            const int db = day.branch;
            EXPECT_EQ(G::checksixjoin(month, day), (db ? db : 12) + (mb ? mb : 12) == 13);
            EXPECT_EQ(G::checkmonthprevent(month, day), db == k_prevent_branch[mb % 3]);
            // Rules of the season or of mb mod 4 agree with the first month of
            // the same season or residue.
            for (const auto& p : {G::checkpeopleday, G::checktimegood, G::checkwongday,
                                  G::checkmotherwarehouse, G::checkfiveweak}) {
                const int first = k_season_first_month[season(mb)];
                EXPECT_EQ(p(month, day), p(monthOf(first), day)) << mb << " " << k;
            }
            for (const auto& p : {G::checkdiasterbad, G::checkrobbad, G::checkrunninghorse,
                                  G::checktravelaccident, G::checkfiverich})
                EXPECT_EQ(p(month, day), p(monthOf(mb % 4), day)) << mb << " " << k;
        }
}

TEST(SpiritRules, CellsTestTheStemTheBranchOrTheWholePillar) {
    // 天德 in a 子 month: any day of branch 巳; in a 丑 month: any 庚 day.
    EXPECT_EQ(
        daysWhere(G::checkskygood, 0),
        (std::set{P("乙巳").cyclePosition(), P("丁巳").cyclePosition(), P("己巳").cyclePosition(),
                  P("辛巳").cyclePosition(), P("癸巳").cyclePosition()}));
    EXPECT_EQ(daysWhere(G::checkskygood, 1),
              (std::set{P("庚午").cyclePosition(), P("庚辰").cyclePosition(),
                        P("庚寅").cyclePosition(), P("庚子").cyclePosition(),
                        P("庚戌").cyclePosition(), P("庚申").cyclePosition()}));
    EXPECT_TRUE(G::checkskygood(P("丙寅"), P("丁卯")));
    EXPECT_TRUE(G::checkskygood(P("戊寅"), P("丁卯")));

    EXPECT_EQ(daysWhere(G::checkfivetomb, 4), std::set{P("戊辰").cyclePosition()});
    EXPECT_EQ(daysWhere(G::checkfivetomb, 2), std::set{P("乙未").cyclePosition()});
    EXPECT_EQ(daysWhere(G::checkfivetomb, 3), std::set{P("乙未").cyclePosition()});
    EXPECT_EQ(daysWhere(G::checkfourfai, 8),
              (std::set{P("甲寅").cyclePosition(), P("乙卯").cyclePosition()}));

    EXPECT_TRUE(G::checksixjoin(P("甲子"), P("乙丑")));
    EXPECT_TRUE(G::checksixjoin(P("乙丑"), P("丙子")));
    for (int mb : {8, 9, 10}) {
        std::set<int> branches;
        for (int k : daysWhere(G::checkmotherwarehouse, mb))
            branches.insert(k % 12);
        EXPECT_EQ(branches, (std::set{1, 4, 7, 10})) << mb;
    }
}

TEST(SpiritRules, OfficerAndBranchSum) {
    struct Case {
        StemBranch month, day;
        int officer;
    };
    for (const auto& c : {Case{P("丙寅"), P("甲寅"), 0}, Case{P("丙寅"), P("乙丑"), 11},
                          Case{P("甲子"), P("甲午"), 6}, Case{P("丙寅"), P("壬辰"), 2}})
        EXPECT_EQ(G::getconstruct(c.month, c.day), c.officer);

    // In a 寅 month 月煞 (sum 3) falls on 丑, 月厭 (0) on 戌, 月害 (7) on 巳, 天吏 (11) on 酉.
    for (auto [sum, branch] :
         std::array<std::pair<int, int>, 4>{{{3, 1}, {0, 10}, {7, 5}, {11, 9}}})
        for (StemBranch day : {P("甲子"), P("癸亥")})
            EXPECT_EQ(G::reversecycle(P("丙寅"), day, sum), branch) << sum;

    for (int mb = 0; mb < 12; ++mb)
        for (int k = 0; k < 60; ++k) {
            const StemBranch month = monthOf(mb), day = StemBranch::fromCyclePosition(k);
            EXPECT_EQ(G::checkskywitch(month, day), G::getconstruct(month, day) == 2);
            EXPECT_EQ(G::checkskydog(month, day), G::checkskywitch(month, day));
        }
}

TEST(SpiritRules, LunarDayRules) {
    EXPECT_TRUE(G::checkmonthfui(29, 29));
    EXPECT_TRUE(G::checkmonthfui(30, 30));
    EXPECT_FALSE(G::checkmonthfui(30, 29));
    std::set<int> threelady;
    for (int d = -1; d <= 32; ++d)
        if (G::checkthreelady(d))
            threelady.insert(d);
    EXPECT_EQ(threelady, (std::set{3, 7, 13, 18, 22, 27}));
}

TEST(SpiritRules, NameFieldsHoldTheSpiritTexts) {
    EXPECT_EQ(G::skygood, "天德");
    EXPECT_EQ(G::skywarehouse, "天倉");
    EXPECT_EQ(G::twotwo, "二分二至");
    EXPECT_EQ(G::bigtime, "大時 大敗 咸池");
    EXPECT_EQ(G::fiveweak, "五虛");
}

} // namespace
