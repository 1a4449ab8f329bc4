#include "adapter/ChineseCalendarConvert.h"
#include "core/EngineHooks.h"

#include <gtest/gtest.h>

// The engine over the committed table resources/solarterm.
namespace {

using CCC = ChineseCalendarConvert;

LocalDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return LocalDateTime::fromCivil(y, mo, d, h, mi, s);
}

class RealSolarTermTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        almanac::EngineHooks::setResourceReader(
            almanac::EngineHooks::folderReader(almanac::EngineHooks::defaultResourceFolder()));
        CCC::resetForTests();
        CCC::init();
        ASSERT_TRUE(CCC::initcompleted) << "resources/solarterm did not load";
    }
    void TearDown() override { CCC::resetForTests(); }
};

TEST_F(RealSolarTermTableTest, EveryYearHasItsTermsInOrderAndInTheirMonths) {
    for (int y = 1900; y <= 2100; ++y) {
        LocalDateTime previous;
        for (int k = 0; k < 24; ++k) {
            const auto it = CCC::solar_term_source.find(almanac::SolarTermTable::key(y, k));
            ASSERT_NE(it, CCC::solar_term_source.end()) << y << "_" << k;
            EXPECT_EQ(it->second.year(), y);
            EXPECT_EQ(it->second.month(), k / 2 + 1) << y << "_" << k;
            EXPECT_LT(previous, it->second) << y << "_" << k;
            previous = it->second;
        }
    }
}

TEST_F(RealSolarTermTableTest, EdgeDatesOfTheDomain) {
    struct Case {
        LocalDateTime t;
        const char *yearWord, *monthWord, *dayWord, *hourWord;
        int lunarMonth, lunarDay, lunarDays;
        const char *last, *next;
    };
    const Case cases[] = {
        {at(1900, 1, 1), "己亥", "丙子", "甲戌", "甲子", 12, 1, 30, "冬至", "小寒"},
        {at(2000, 1, 1), "己卯", "丙子", "戊午", "壬子", 11, 25, 30, "冬至", "小寒"},
        {at(2024, 1, 3), "癸卯", "甲子", "丙寅", "戊子", 11, 22, 29, "冬至", "小寒"},
        {at(2024, 2, 4, 10), "癸卯", "乙丑", "戊戌", "丁巳", 12, 25, 30, "大寒", "立春"},
        {at(2024, 2, 4, 17), "甲辰", "丙寅", "戊戌", "辛酉", 12, 25, 30, "立春", "雨水"},
        {at(2024, 2, 10), "甲辰", "丙寅", "甲辰", "甲子", 1, 1, 29, "立春", "雨水"},
        {at(2017, 7, 23), "丁酉", "丁未", "辛亥", "戊子", -6, 1, 30, "大暑", "立秋"},
        {at(2100, 12, 31, 23, 59), "庚申", "戊子", "丁未", "庚子", 12, 1, 30, "冬至", "小寒"},
    };
    for (const auto& c : cases) {
        CCC::setDate(c.t);
        const auto when = c.t.toIsoString();
        EXPECT_EQ(CCC::getYearword(), c.yearWord) << when;
        EXPECT_EQ(CCC::getMonthword(), c.monthWord) << when;
        EXPECT_EQ(CCC::getDayword(), c.dayWord) << when;
        EXPECT_EQ(std::string(CCC::sky[std::size_t(CCC::hour.stem)]) +
                      std::string(CCC::earth[std::size_t(CCC::hour.branch)]),
                  c.hourWord)
            << when;
        EXPECT_EQ(CCC::getLunar_month(), c.lunarMonth) << when;
        EXPECT_EQ(CCC::getLunar_day(), c.lunarDay) << when;
        EXPECT_EQ(CCC::getLunar_month_num_of_day(), c.lunarDays) << when;
        EXPECT_EQ(CCC::getlastsolardaystring(), c.last) << when;
        EXPECT_EQ(CCC::getnextsolardaystring(), c.next) << when;
    }
}

TEST_F(RealSolarTermTableTest, TheYearTurnsAtTheInstantOfSpringStart) {
    const LocalDateTime springStart = CCC::solar_term_source.at("2024_2");
    EXPECT_EQ(springStart.toString(), "2/4/2024 4:27:08 PM");
    CCC::setDate(springStart.addTicks(-1));
    EXPECT_EQ(CCC::getYearword(), "癸卯");
    EXPECT_EQ(CCC::getlastsolardaystring(), "大寒");
    CCC::setDate(springStart);
    EXPECT_EQ(CCC::getYearword(), "甲辰");
    EXPECT_EQ(CCC::getlastsolardaystring(), "立春");
    EXPECT_EQ(CCC::getlastsolarday(), springStart);
}

TEST_F(RealSolarTermTableTest, EveryDayLiesBetweenItsLastAndNextTerm) {
    for (auto t = at(1900, 1, 1); t <= at(2100, 12, 31, 23, 59); t = t.addDays(1)) {
        for (const auto moment : {t, t.addTicks(LocalDateTime::ticksPerDay - 1)}) {
            CCC::setDate(moment);
            ASSERT_TRUE(CCC::havesolarterm) << moment.toIsoString();
            ASSERT_LE(CCC::lastsolarcal, moment) << moment.toIsoString();
            ASSERT_LT(moment, CCC::nextsolarcal) << moment.toIsoString();
            ASSERT_EQ((CCC::lastsolarterm.second + 1) % 24, CCC::nextsolarterm.second);
        }
    }
}

} // namespace
