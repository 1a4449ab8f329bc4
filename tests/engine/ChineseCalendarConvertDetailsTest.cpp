#include "adapter/ChineseCalendarConvert.h"

#include "EngineFixture.h"

namespace {

using CCC = ChineseCalendarConvert;

LocalDateTime at(int y, int mo, int d, int h = 0) {
    return LocalDateTime::fromCivil(y, mo, d, h);
}

// The argument-free day attributes and hour fortunes over the calendar state.
class ConvertDetailsTest : public EngineFixture {
protected:
    // Made-up terms of 2024 with 立春 at 2024-02-04 16:27.
    void SetUp() override {
        EngineFixture::SetUp();
        std::string y2024 = yearOfTerms(2024);
        const std::string made = line(2, 2024, 2, 6, 12, 0, 0);
        y2024.replace(y2024.find(made), made.size(), line(2, 2024, 2, 4, 16, 27, 0));
        resources["solarterm"] = y2024;
    }
};

TEST_F(ConvertDetailsTest, LunarYearAnimalBetweenTheTermAndTheNewYear) {
    CCC::setDate(at(2024, 2, 5));
    EXPECT_EQ(CCC::getanimalyear(), "龍");
    EXPECT_EQ(CCC::getlunaranimalyear(), "兔");
    CCC::setDate(at(2024, 2, 10));
    EXPECT_EQ(CCC::getanimalyear(), "龍");
    EXPECT_EQ(CCC::getlunaranimalyear(), "龍");
    EXPECT_EQ(CCC::getanimaldaynumber(), 4) << "甲辰";

    // A leap month counts as its month number.
    CCC::year = {0, 4};
    CCC::month = {2, 2};
    CCC::lunar_month = -12;
    EXPECT_EQ(CCC::getlunaranimalyear(), "兔");
    CCC::month = {1, 1};
    CCC::lunar_month = -1;
    EXPECT_EQ(CCC::getlunaranimalyear(), "蛇");
}

TEST_F(ConvertDetailsTest, DayFactsReadTheCurrentDate) {
    CCC::setDate(at(2024, 2, 10, 23)); // year 甲辰, month 丙寅, day 甲辰
    EXPECT_EQ(CCC::gettwentyeightstarword(), "氐");
    EXPECT_EQ(CCC::getconstructgod(), "滿日");
    EXPECT_EQ(CCC::gethitanimalword(), "戊戌");
    EXPECT_EQ(CCC::gethitanimalyearage(), (std::array{6, 66}));
    EXPECT_EQ(CCC::getbabygodword()[2], "內東");
    EXPECT_EQ(CCC::getnaingfiveelement(), "甲辰乙巳覆燈火");
}

TEST_F(ConvertDetailsTest, HourWord2SetsTheHourPillarOfTheCurrentDay) {
    CCC::setDate(at(1949, 10, 1, 9)); // a 甲子 day
    EXPECT_EQ(CCC::getHourword2(0), "甲\n子");
    EXPECT_EQ(CCC::getHourword2(22), "乙\n亥");
    EXPECT_EQ(CCC::getHourword(), "乙亥");
    EXPECT_EQ(CCC::getHourword2(23), CCC::getHourword2(0));
    CCC::setDate(at(1949, 10, 2)); // 乙丑
    EXPECT_EQ(CCC::getHourword2(0), "丙\n子");
}

TEST_F(ConvertDetailsTest, TimeTestsReadTheHourLastSet) {
    CCC::setDate(at(1949, 10, 1)); // 甲子 day, hour 甲子
    EXPECT_TRUE(CCC::getTimesixtygood());
    EXPECT_EQ(CCC::getTimeResult(), "吉");
    CCC::getHourword2(12); // 庚午: not meeting and a bad hour of the table
    EXPECT_TRUE(CCC::getTimeNotmeet());
    EXPECT_TRUE(CCC::getTimesixtybad());
    EXPECT_FALSE(CCC::getTimeLook() || CCC::getTimekwaippl() || CCC::getTimeHappy());
    EXPECT_EQ(CCC::getTimeResult(), "凶");
    CCC::getHourword2(4); // 丙寅: the look and the joy-god hour
    EXPECT_TRUE(CCC::getTimeLook() && CCC::getTimeHappy());
    EXPECT_EQ(CCC::getTimeResult(), "吉");
}

} // namespace
