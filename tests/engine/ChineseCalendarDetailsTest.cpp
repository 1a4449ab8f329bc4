#include "adapter/ChineseCalendarDetails.h"

#include "adapter/ChineseCalendarConvert.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

std::string pillarText(StemBranch p) {
    return std::string(ChineseCalendarConvert::sky[p.stem]) +
           std::string(ChineseCalendarConvert::earth[p.branch]);
}

using D = ChineseCalendarDetails;

constexpr StemBranch jiazi{0, 0}, bingyin{2, 2}, jiachen{0, 4}, wuwu{4, 6}, guihai{9, 11};

TEST(ChineseCalendarDetails, ConstructOfficerCountsFromTheMonthBranch) {
    const struct {
        int monthBranch, dayBranch;
        const char* officer;
    } cases[] = {{2, 2, "建日"}, {2, 0, "開日"}, {0, 11, "閉日"}, {2, 3, "除日"}, {11, 0, "除日"}};
    for (const auto& c : cases)
        EXPECT_EQ(D::getconstructgod({0, c.monthBranch}, {0, c.dayBranch}), c.officer)
            << c.monthBranch << " " << c.dayBranch;
}

TEST(ChineseCalendarDetails, MansionCountsCalendarDaysFromTheReferenceDate) {
    const struct {
        LocalDateTime date;
        const char* mansion;
    } cases[] = {
        {LocalDateTime::fromCivil(2012, 2, 4), "女"},
        {LocalDateTime::fromCivil(2012, 2, 4, 23, 59, 59), "女"},
        {LocalDateTime::fromCivil(2012, 2, 5), "虛"},
        {LocalDateTime::fromCivil(2012, 2, 3), "牛"},
        {LocalDateTime::fromCivil(2012, 2, 3, 12), "牛"},
        {LocalDateTime::fromCivil(2024, 1, 1), "畢"},
        {LocalDateTime::fromCivil(1900, 1, 1), "心"},
        {LocalDateTime::fromCivil(2100, 12, 31), "亢"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(D::gettwentyeightstarword(c.date), c.mansion) << c.date.toIsoString();
}

TEST(ChineseCalendarDetails, AllFactsOfAJiaChenDay) {
    EXPECT_EQ(D::getanimalday(jiachen), "龍");
    EXPECT_EQ(D::gethitanimalday(jiachen), "狗");
    EXPECT_EQ(D::gethitanimalword(jiachen), "戊戌");
    EXPECT_EQ(D::getsharpdirection(jiachen), "煞南");
    EXPECT_EQ(D::gethappygod(bingyin, jiachen), "東北");
    EXPECT_EQ(D::getmoneygod(bingyin, jiachen), "東北");
    EXPECT_EQ(D::getluckygod(bingyin, jiachen), "北");
    EXPECT_EQ(D::getbabygodword(bingyin, jiachen),
              (std::array<std::string, 3>{"門", "雞棲", "內東"}));
    EXPECT_EQ(D::getbanjoesky(bingyin, jiachen), "甲不開倉財物耗散");
    EXPECT_EQ(D::getbanjoeearth(bingyin, jiachen), "辰不哭泣必主重喪");
    EXPECT_EQ(D::getnaingfiveelement(bingyin, jiachen), "甲辰乙巳覆燈火");
}

TEST(ChineseCalendarDetails, GodDirectionsOfAStemOutsideTheTableAreEmpty) {
    for (const StemBranch odd : {StemBranch{10, 0}, StemBranch{-1, 1}}) {
        EXPECT_EQ(D::gethappygod(bingyin, odd), "");
        EXPECT_EQ(D::getmoneygod(bingyin, odd), "");
        EXPECT_EQ(D::getluckygod(bingyin, odd), "");
    }
    EXPECT_EQ(D::getmoneygod(bingyin, {7, 1}), "東");
    EXPECT_EQ(D::getluckygod(bingyin, guihai), "東北");
}

TEST(ChineseCalendarDetails, FoetusDirectionFollowsRunsOfTheCycle) {
    const struct {
        int k;
        const char* direction;
    } cases[] = {{0, "外東南"},  {1, "外東南"},  {2, "外正南"},  {13, "外西南"},
                 {15, "外正南"}, {16, "外正西"}, {17, "外正西"}, {50, "外東北"},
                 {55, "外正東"}, {56, "外東南"}, {59, "外東南"}};
    for (const auto& c : cases)
        EXPECT_EQ(D::getbabygodword(bingyin, StemBranch::fromCyclePosition(c.k))[2], c.direction)
            << c.k;
    EXPECT_EQ(D::getbabygodword(bingyin, {0, 1})[2], "外東南") << "a pillar off the cycle";
}

TEST(ChineseCalendarDetails, NaYinNamesTheTwoPillarsItCovers) {
    EXPECT_EQ(D::getnaingfiveelement(bingyin, guihai), "壬戌癸亥大海水");
    for (int k = 0; k < StemBranch::cycle; ++k) {
        const auto first = StemBranch::fromCyclePosition(k - k % 2);
        const auto pair = pillarText(first) + pillarText(first.stepped(1));
        EXPECT_TRUE(
            D::getnaingfiveelement(bingyin, StemBranch::fromCyclePosition(k)).starts_with(pair))
            << k;
    }
}

// The thirty NaYin pairs give each of the five elements six times; a name
// with a wrong element upsets the count (戊戌己亥 is 平地木, wood).
TEST(ChineseCalendarDetails, NaYinGivesEachElementSixPairs) {
    EXPECT_EQ(D::getnaingfiveelement(bingyin, StemBranch::fromCyclePosition(34)), "戊戌己亥平地木");
    std::map<std::string, int> pairsOf;
    for (int k = 0; k < StemBranch::cycle; k += 2) {
        const std::string name = D::getnaingfiveelement(bingyin, StemBranch::fromCyclePosition(k));
        ++pairsOf[name.substr(name.size() - std::string_view("木").size())];
    }
    EXPECT_EQ(pairsOf,
              (std::map<std::string, int>{{"金", 6}, {"木", 6}, {"水", 6}, {"火", 6}, {"土", 6}}));
}

TEST(ChineseCalendarDetails, LunarYearAnimalTurnsAtTheLunarNewYear) {
    const StemBranch guimao{9, 3}, yichou{1, 1}, dingmao{3, 3};
    const struct {
        StemBranch year, month;
        int lunarMonth;
        const char* animal;
    } cases[] = {
        {jiachen, bingyin, 12, "兔"}, // after 立春, before the new year (2024-02-05)
        {jiachen, bingyin, 1, "龍"},  // 2024-02-10
        {guimao, yichou, 1, "龍"},    // new year before 立春
        {guimao, yichou, 12, "兔"},   {jiachen, dingmao, 12, "龍"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(D::getlunaranimalyear(c.year, c.month, c.lunarMonth), c.animal)
            << pillarText(c.year) << pillarText(c.month) << c.lunarMonth;
    EXPECT_EQ(D::getanimalyear(jiachen), "龍");
}

TEST(ChineseCalendarDetails, ClashAgesOfTheWorkedExamples) {
    EXPECT_EQ(D::gethitanimalyearage(jiachen, jiazi), (std::array{46, 106}));
    EXPECT_EQ(D::gethitanimalyearage(jiazi, jiazi), (std::array{6, 66}));
    EXPECT_EQ(D::gethitanimalyearage(wuwu, jiazi), (std::array{60, 120}));
}

// The ages are found by counting back from the year pillar to the clashing
// pillar's text; check that reading for every pair of pillars.
TEST(ChineseCalendarDetails, ClashAgesMatchCountingBackYearByYear) {
    for (int y = 0; y < StemBranch::cycle; ++y)
        for (int d = 0; d < StemBranch::cycle; ++d) {
            const auto year = StemBranch::fromCyclePosition(y);
            const auto day = StemBranch::fromCyclePosition(d);
            const auto clash = D::gethitanimalword(day);
            int a = 1;
            while (pillarText(year.stepped(-a)) != clash)
                ++a;
            ASSERT_EQ(D::gethitanimalyearage(year, day), (std::array{a, a + 60})) << y << " " << d;
        }
}

TEST(ChineseCalendarDetails, ShaDirectionByBranchGroup) {
    const char* expected[] = {"煞南", "煞東", "煞北", "煞西"};
    for (int b = 0; b < StemBranch::branches; ++b)
        EXPECT_EQ(D::getsharpdirection({b % 10, b}), expected[b % 4]) << b;
}

TEST(ChineseCalendarDetails, EveryOperationFillsTheTablesFirst) {
    const auto date = LocalDateTime::fromCivil(2024, 2, 10);
    const std::function<std::string()> calls[] = {
        [] { return D::getconstructgod(bingyin, jiachen); },
        [&] { return D::gettwentyeightstarword(date); },
        [] { return D::gethappygod(bingyin, jiachen); },
        [] { return D::getmoneygod(bingyin, jiachen); },
        [] { return D::getluckygod(bingyin, jiachen); },
        [] { return D::getbabygodword(bingyin, jiachen)[0]; },
        [] { return D::getanimalyear(jiachen); },
        [] { return D::getlunaranimalyear(jiachen, bingyin, 1); },
        [] { return D::getanimalday(jiachen); },
        [] { return D::gethitanimalday(jiachen); },
        [] { return D::gethitanimalword(jiachen); },
        [] { return D::getsharpdirection(jiachen); },
        [] { return D::getbanjoesky(bingyin, jiachen); },
        [] { return D::getbanjoeearth(bingyin, jiachen); },
        [] { return D::getnaingfiveelement(bingyin, jiachen); },
    };
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        D::resetForTests();
        EXPECT_NE(calls[i](), "") << "call " << i;
    }
}

} // namespace
