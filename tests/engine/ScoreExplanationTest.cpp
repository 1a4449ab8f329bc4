#include "queries/ScoreExplanation.h"
#include "AuspiceFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using CCC = ChineseCalendarConvert;
using G = GoodBadCalculator;
using Kind = almanac::ScoreTerm::Kind;
using Verdict = almanac::ScoreExplanation::Verdict;

struct Term {
    std::string name;
    int weight;
    friend bool operator==(const Term&, const Term&) = default;
};

std::vector<Term> named(const std::vector<almanac::ScoreTerm>& terms) {
    std::vector<Term> out;
    for (const almanac::ScoreTerm& t : terms)
        out.push_back({t.name, t.weight});
    return out;
}

class ScoreTerms : public AuspiceFixture {};

TEST_F(ScoreTerms, WorkedExamples) {
    struct Case {
        StemBranch month, day;
        almanac::Activity activity;
        std::vector<Term> terms;
    };
    const Case cases[] = {
        // 丙寅 month, 甲子 day: officer 開, 災煞.
        {P("丙寅"), P("甲子"), almanac::Activity::trade, {{"開日", 3}, {"災煞", -1}}},
        {P("丙寅"), P("甲子"), almanac::Activity::openwarehouse, {{"災煞", -1}, {"甲日", -3}}},
        // An officer the row gives no weight is no term: 滿 for prayer, where
        // 天巫 and 天狗 both fall.
        {P("丙寅"), P("甲辰"), almanac::Activity::pray, {{"天巫", 1}, {"天狗", -3}}},
        // 建 for the storehouse: the officer and 土府.
        {P("丙寅"), P("壬寅"), almanac::Activity::openwarehouse, {{"建日", -3}, {"土府", -1}}},
        // 破 for marriage: the officer and 月破.
        {P("甲子"),
         P("甲午"),
         almanac::Activity::marriage,
         {{"破日", -3}, {"災煞", -1}, {"月破", -1}}},
        // Spirits in their declaration order, then the day-branch term.
        {P("丙寅"),
         P("丙寅"),
         almanac::Activity::pray,
         {{"月德", 1}, {"月恩", 1}, {"四相", 1}, {"寅日", -3}}},
    };
    const LocalDateTime plainDate = on(2024, 3, 10);
    for (const Case& c : cases) {
        const auto terms = G::getscoreterms(c.activity, c.month, c.day, plainDate, 15, 30);
        EXPECT_EQ(named(terms), c.terms)
            << almanac::fieldOf(c.activity) << " " << c.day.cyclePosition();
        int sum = 0;
        for (const almanac::ScoreTerm& t : terms)
            sum += t.weight;
        EXPECT_EQ(sum, G::score(c.activity, c.month, c.day, plainDate, 15, 30));
    }
}

TEST_F(ScoreTerms, NoTermGivesTheEmptyList) {
    // A 建 day weighs nothing of bedding, and no spirit of its row falls.
    EXPECT_TRUE(
        G::getscoreterms(almanac::Activity::bedding, P("丙寅"), P("丙寅"), on(2024, 3, 10), 15, 30)
            .empty());
    EXPECT_EQ(G::score_bedding(P("丙寅"), P("丙寅"), on(2024, 3, 10), 15, 30), 0);
}

// Over the committed table, every day of one year and every activity.
class ScoreExplanationYear : public ::testing::Test {
protected:
    void SetUp() override {
        CCC::resetForTests();
        G::resetForTests();
        almanac::EngineHooks::setResourceReader(
            almanac::EngineHooks::folderReader(almanac::EngineHooks::defaultResourceFolder()));
        almanac::EngineHooks::setLogSink(nullptr);
    }
    void TearDown() override {
        CCC::resetForTests();
        G::resetForTests();
    }
};

bool listedIn(const std::string& list, almanac::Activity a) {
    return list.find(std::string(CCC::activityNames(a).first) + ' ') != std::string::npos;
}

TEST_F(ScoreExplanationYear, TermsAddUpAndTheVerdictIsTheLists) {
    const LocalDateTime first = LocalDateTime::fromCivil(2024, 1, 1);
    int warnedSuitable = 0;
    for (int i = 0; i < 366; ++i) {
        const LocalDateTime d = first.addDays(i);
        CCC::setDate(d);
        const auto scores = CCC::scores();
        const std::string good = CCC::getgood(), bad = CCC::getbad(), gods = CCC::getGod(),
                          badGods = CCC::getbadGod(), warning = CCC::getdaywarning();
        for (std::size_t a = 0; a < almanac::k_activity_count; ++a) {
            const almanac::Activity activity = almanac::Activity(a);
            const auto when = d.toIsoString() + " " + std::string(almanac::fieldOf(activity));
            const almanac::ScoreExplanation why =
                almanac::ScoreExplanation::ofCurrentDate(activity);
            int sum = 0;
            for (const almanac::ScoreTerm& t : why.terms) {
                sum += t.weight;
                EXPECT_TRUE(t.weight == 3 || t.weight == 1 || t.weight == -1 || t.weight == -3)
                    << when << " " << t.name;
                // Each term really falls on the day, by the day's own texts.
                switch (t.kind) {
                case Kind::Officer:
                    EXPECT_EQ(t.name, CCC::getconstructgod()) << when;
                    break;
                case Kind::Spirit:
                    EXPECT_TRUE(gods.find(t.name + ' ') != std::string::npos ||
                                badGods.find(t.name + ' ') != std::string::npos)
                        << when << " " << t.name;
                    break;
                case Kind::DayStem:
                    EXPECT_EQ(t.index, CCC::day.stem) << when;
                    break;
                case Kind::DayBranch:
                    EXPECT_EQ(t.index, CCC::day.branch) << when;
                    break;
                }
            }
            EXPECT_EQ(sum, why.score) << when;
            EXPECT_EQ(why.score, scores[a]) << when;

            const Verdict expected = listedIn(good, activity) && warning.empty() ? Verdict::suitable
                                     : listedIn(bad, activity) ? Verdict::unsuitable
                                                               : Verdict::neither;
            EXPECT_EQ(why.verdict, expected) << when;
            // The warnings name what kept a suitable score out of 宜, first
            // the one the day page shows.
            EXPECT_EQ(why.warnings.empty(), !listedIn(good, activity) || warning.empty()) << when;
            if (!why.warnings.empty()) {
                EXPECT_EQ(why.warnings.front(), warning) << when;
                ++warnedSuitable;
            }
        }
    }
    EXPECT_GT(warnedSuitable, 0);
}

} // namespace
