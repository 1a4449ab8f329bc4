#include "adapter/ChineseCalendarConvert.h"
#include "core/EngineHooks.h"
#include "facts/Festivals.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

// The festivals over the committed table resources/solarterm.
namespace {

using CCC = ChineseCalendarConvert;

LocalDateTime on(int y, int m, int d, int h = 0) {
    return LocalDateTime::fromCivil(y, m, d, h);
}

class FestivalTest : public ::testing::Test {
protected:
    void SetUp() override {
        almanac::EngineHooks::setResourceReader(
            almanac::EngineHooks::folderReader(almanac::EngineHooks::defaultResourceFolder()));
        almanac::EngineHooks::setLogSink(nullptr);
        CCC::resetForTests();
    }
    void TearDown() override { CCC::resetForTests(); }

    static std::string_view festivalOn(LocalDateTime d) {
        CCC::setDate(d);
        return CCC::getfestival();
    }
};

TEST_F(FestivalTest, KnownDatesOfThreeYears) {
    struct Case {
        LocalDateTime date;
        std::string_view festival;
    };
    const Case cases[] = {
        // The lunar year 2023: a leap second month, a 30-day twelfth month.
        {on(2023, 1, 22), "春節"},
        {on(2023, 2, 5), "元宵"},
        {on(2023, 2, 21), "龍抬頭"},
        {on(2023, 4, 4), "寒食"},
        {on(2023, 4, 5), "清明"}, // in the leap second month: the term decides
        {on(2023, 6, 22), "端午"},
        {on(2023, 8, 22), "七夕"},
        {on(2023, 8, 30), "中元"},
        {on(2023, 9, 29), "中秋"},
        {on(2023, 10, 23), "重陽"},
        {on(2023, 11, 27), "下元"},
        {on(2023, 12, 22), "冬至"},
        {on(2024, 1, 18), "臘八"},
        {on(2024, 2, 2), "小年"},
        {on(2024, 2, 9), "除夕"}, // 十二月三十
        // The lunar year 2024: a 29-day twelfth month.
        {on(2024, 2, 10), "春節"},
        {on(2024, 2, 24), "元宵"},
        {on(2024, 3, 11), "龍抬頭"},
        {on(2024, 4, 3), "寒食"},
        {on(2024, 4, 4), "清明"},
        {on(2024, 6, 10), "端午"},
        {on(2024, 8, 10), "七夕"},
        {on(2024, 8, 18), "中元"},
        {on(2024, 9, 17), "中秋"},
        {on(2024, 10, 11), "重陽"},
        {on(2024, 11, 15), "下元"},
        {on(2024, 12, 21), "冬至"},
        {on(2025, 1, 7), "臘八"},
        {on(2025, 1, 22), "小年"},
        {on(2025, 1, 28), "除夕"}, // 十二月廿九
        // The lunar year 2025: a leap sixth month.
        {on(2025, 1, 29), "春節"},
        {on(2025, 2, 12), "元宵"},
        {on(2025, 3, 1), "龍抬頭"},
        {on(2025, 4, 3), "寒食"},
        {on(2025, 4, 4), "清明"},
        {on(2025, 5, 31), "端午"},
        {on(2025, 8, 29), "七夕"},
        {on(2025, 9, 6), "中元"},
        {on(2025, 10, 6), "中秋"},
        {on(2025, 10, 29), "重陽"},
        {on(2025, 12, 4), "下元"},
        {on(2025, 12, 21), "冬至"},
        {on(2026, 1, 26), "臘八"},
        {on(2026, 2, 10), "小年"},
        {on(2026, 2, 16), "除夕"},
        // Days around them, and the time of day, change nothing.
        {on(2024, 2, 10, 23), "春節"},
        {on(2024, 12, 21, 23), "冬至"},
        {on(2024, 2, 8), ""},
        {on(2024, 4, 5), ""},
        {on(2023, 3, 23), ""}, // 閏二月初二
        {on(2025, 7, 31), ""}, // 閏六月初七
    };
    for (const Case& c : cases)
        EXPECT_EQ(festivalOn(c.date), c.festival) << c.date.toIsoString();
}

TEST_F(FestivalTest, EachLunarYearHasEveryFestivalOnceAndNoneInALeapMonth) {
    // From 春節 1900 to the last 除夕 of the domain, year by lunar year.
    std::map<std::string_view, int> seen;
    int lunarYears = 0;
    for (LocalDateTime d = on(1900, 1, 31); d <= on(2100, 12, 31); d = d.addDays(1)) {
        const std::string_view f = festivalOn(d);
        if (f == "春節") {
            if (lunarYears > 0)
                for (const auto& lf : almanac::festivals::k_lunar_festivals)
                    ASSERT_EQ(seen[lf.name], 1) << lf.name << " before " << d.toIsoString();
            seen.clear();
            ++lunarYears;
        }
        if (f.empty())
            continue;
        ++seen[f];
        if (CCC::lunar_month < 0)
            EXPECT_TRUE(f == "清明" || f == "寒食" || f == "冬至") << d.toIsoString() << " " << f;
    }
    EXPECT_EQ(lunarYears, 201);
}

TEST_F(FestivalTest, EachGregorianYearHasEveryTermFestivalOnce) {
    for (int y = 1900; y <= 2100; ++y) {
        std::map<std::string_view, int> seen;
        for (LocalDateTime d = on(y, 1, 1); d.year() == y; d = d.addDays(1))
            ++seen[festivalOn(d)];
        for (const auto& tf : almanac::festivals::k_term_festivals)
            EXPECT_EQ(seen[tf.name], 1) << y << " " << tf.name;
    }
}

} // namespace
