#include "adapter/WesternCalendarConvert.h"

#include "EngineFixture.h"

namespace {

using WesternCalendarConvertTest = EngineFixture;

TEST_F(WesternCalendarConvertTest, SignsChangeOnTheirStartDates) {
    struct Case {
        int year, month, day;
        const char* sign;
    };
    const Case cases[] = {
        {2024, 1, 1, "魔羯座"},   {2023, 1, 20, "魔羯座"},  {2023, 1, 21, "水瓶座"},
        {2023, 2, 19, "水瓶座"},  {2023, 2, 20, "雙魚座"},  {2024, 2, 29, "雙魚座"},
        {2023, 3, 20, "雙魚座"},  {2023, 3, 21, "白羊座"},  {2023, 4, 20, "金牛座"},
        {2023, 5, 21, "雙子座"},  {2023, 6, 22, "巨蟹座"},  {2023, 7, 23, "獅子座"},
        {2023, 8, 22, "獅子座"},  {2023, 8, 23, "處女座"},  {2023, 9, 23, "天秤座"},
        {2023, 10, 24, "天蠍座"}, {2023, 11, 22, "射手座"}, {2023, 12, 20, "射手座"},
        {2023, 12, 21, "魔羯座"}, {2100, 12, 31, "魔羯座"},
    };
    for (const auto& c : cases) {
        WesternCalendarConvert::setDate(LocalDateTime::fromCivil(c.year, c.month, c.day, 23, 59));
        EXPECT_EQ(WesternCalendarConvert::getConstellationWord(), c.sign)
            << c.year << "-" << c.month << "-" << c.day;
    }
    EXPECT_EQ(WesternCalendarConvert::constellationresult, 11);
    EXPECT_TRUE(WesternCalendarConvert::initcompleted);
}

} // namespace
