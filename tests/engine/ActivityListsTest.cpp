#include "AuspiceFixture.h"
#include "adapter/ChineseCalendarConvert.h"
#include "adapter/GoodBadCalculator.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using CCC = ChineseCalendarConvert;
using G = GoodBadCalculator;

class ActivityLists : public AuspiceFixture {
protected:
    // Every day of 2024 at 10:30, set on the engine in turn.
    template <class F> void forEachDayOf2024(F f) {
        for (auto t = on(2024, 1, 1, 10, 30); t.year() == 2024; t = t.addDays(1)) {
            CCC::setDate(t);
            f(t);
        }
    }

    static bool lists(const std::string& list, std::string_view name) {
        return (" " + list).find(" " + std::string(name) + " ") != std::string::npos;
    }
};

TEST_F(ActivityLists, WorkedExample) {
    // 2024-03-01: month 丙寅, day 甲子, lunar 正月廿一; no solar term near.
    CCC::setDate(on(2024, 3, 1, 9));
    ASSERT_EQ(CCC::getMonthword(), "丙寅");
    ASSERT_EQ(CCC::getDayword(), "甲子");
    EXPECT_EQ(CCC::score_trade(), 2);
    EXPECT_EQ(CCC::score_openwarehouse(), -4);
    EXPECT_TRUE(CCC::getgood().starts_with("開市 交易 立契 "));
    EXPECT_TRUE(lists(CCC::getbad(), "開倉 出貨 放債"));
    EXPECT_EQ(CCC::getGod(), "益後 天馬 母倉 ");
    EXPECT_EQ(CCC::getbadGod(), "災煞 ");
    EXPECT_EQ(CCC::getdaywarning(), "");
}

TEST_F(ActivityLists, ArgumentFreeFormsApplyTheRulesToTheState) {
    using Score = int (*)();
    constexpr Score k_scores[] = {
        CCC::score_pray_to_god,   CCC::score_get_blessed, CCC::score_school,
        CCC::score_goto_work,     CCC::score_ask_name,    CCC::score_marriage,
        CCC::score_moving,        CCC::score_bedding,     CCC::score_release,
        CCC::score_building,      CCC::score_fixdoor,     CCC::score_breakhouse,
        CCC::score_fishing,       CCC::score_fillholes,   CCC::score_decorate,
        CCC::score_plant,         CCC::score_drillwell,   CCC::score_eatgrass,
        CCC::score_openwarehouse, CCC::score_trade,
    };
    forEachDayOf2024([&](LocalDateTime t) {
        const int ld = CCC::lunar_day, len = CCC::lunar_month_num_of_day;
        for (std::size_t a = 0; a < almanac::k_activity_count; ++a)
            ASSERT_EQ(k_scores[a](),
                      G::score(almanac::Activity(a), CCC::month, CCC::day, t, ld, len))
                << almanac::fieldOf(almanac::Activity(a)) << " " << t.toIsoString();
        ASSERT_EQ(CCC::getbadGod(), G::getbadGod(CCC::year, CCC::month, CCC::day, t, len, ld));
        ASSERT_EQ(CCC::checkupsock(), G::checkupsock(CCC::year, CCC::month, CCC::day));
        ASSERT_EQ(CCC::checkyearbreak(), G::checkyearbreak(CCC::year, CCC::month, CCC::day));
        ASSERT_EQ(CCC::checkfourdepart(), G::checkfourdepart(t));
        ASSERT_EQ(CCC::checkfourend(), G::checkfourend(t));
        ASSERT_EQ(CCC::checktwotwo(), G::checktwotwo(t));
    });
}

// The list order with each activity's long and short name.
struct Listed {
    almanac::Activity activity;
    std::string_view longText, shortText;
};
constexpr Listed k_listed[] = {
    {almanac::Activity::trade, "開市 交易 立契", "開市"},
    {almanac::Activity::decorate, "裝飾 裝修 平整", "裝修"},
    {almanac::Activity::building, "興造 動土", "動土"},
    {almanac::Activity::moving, "遷移 入宅", "遷移"},
    {almanac::Activity::work, "赴任", "赴任"},
    {almanac::Activity::ask_name, "結婚姻 納釆問名", "結婚"},
    {almanac::Activity::marriage, "嫁娶 納婿", "嫁娶"},
    {almanac::Activity::pray, "祭祀", "祭祀"},
    {almanac::Activity::bless, "祈福 求嗣", "祈福"},
    {almanac::Activity::openwarehouse, "開倉 出貨 放債", "開倉"},
    {almanac::Activity::fillholes, "補垣 塞穴 填坑", "填坑"},
    {almanac::Activity::breakhouse, "破屋 拆垣", "拆垣"},
    {almanac::Activity::fixdoor, "豎柱 上樑 安門向", "安門"},
    {almanac::Activity::bedding, "安床", "安床"},
    {almanac::Activity::school, "入學", "入學"},
    {almanac::Activity::plant, "種植", "種植"},
    {almanac::Activity::drillwell, "開渠 開池 掘井", "掘井"},
    {almanac::Activity::eatgrass, "放牧 納畜", "納畜"},
    {almanac::Activity::fishing, "打獵 抓魚", "打獵"},
    {almanac::Activity::release, "解除", "解除"},
};

// The first n characters of a text of CJK characters and spaces.
std::string firstCharacters(const std::string& text, std::size_t n) {
    std::size_t at = 0;
    for (std::size_t chars = 0; at < text.size() && chars < n; ++chars)
        at += text[at] == ' ' ? 1 : 3;
    return text.substr(0, at);
}

TEST_F(ActivityLists, ListsFollowTheThresholdsAndTheListOrder) {
    int nonEmpty[2] = {0, 0};
    std::map<std::size_t, int> shortLengths; // by bytes: 0, 7 or 13
    forEachDayOf2024([&](LocalDateTime t) {
        std::string good, bad, shortGood, shortBad;
        for (const Listed& l : k_listed) {
            const int s = CCC::score(l.activity);
            if (s > 1) {
                good += std::string(l.longText) + " ";
                shortGood += std::string(l.shortText) + " ";
            }
            if (s < -1) {
                bad += std::string(l.longText) + " ";
                shortBad += std::string(l.shortText) + " ";
            }
        }
        ASSERT_EQ(CCC::getgood(), good) << t.toIsoString();
        ASSERT_EQ(CCC::getbad(), bad) << t.toIsoString();
        ASSERT_EQ(CCC::getshortgood(), firstCharacters(shortGood, 5)) << t.toIsoString();
        ASSERT_EQ(CCC::getshortbad(), firstCharacters(shortBad, 5)) << t.toIsoString();
        nonEmpty[0] += !good.empty();
        nonEmpty[1] += !bad.empty();
        ++shortLengths[CCC::getshortgood().size()];
    });
    // Short lists are empty, one name and a space, or two names cut to five
    // characters ("開市 遷移"), which needs at least two suitable activities.
    EXPECT_EQ(shortLengths.size(), 3u);
    EXPECT_GT(shortLengths[7], 0);
    EXPECT_GT(shortLengths[13], 0);
    EXPECT_GT(nonEmpty[0], 0);
    EXPECT_GT(nonEmpty[1], 0);
}

TEST_F(ActivityLists, SpiritsOfTheOfficerShowOnTheRealCalendar) {
    forEachDayOf2024([&](LocalDateTime t) {
        const int officer = G::getconstruct(CCC::month, CCC::day);
        const std::string good = CCC::getGod(), bad = CCC::getbadGod();
        ASSERT_EQ(lists(bad, "月破"), officer == 6) << t.toIsoString();
        ASSERT_EQ(CCC::checkmonthbreak(), officer == 6);
        ASSERT_EQ(lists(good, "天巫"), officer == 2);
        ASSERT_EQ(lists(bad, "天狗"), officer == 2);
        if (officer == 6)
            ASSERT_FALSE(CCC::getdaywarning().empty());
    });
}

} // namespace
