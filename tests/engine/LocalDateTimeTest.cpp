#include "core/LocalDateTime.h"

#include <gtest/gtest.h>

namespace {

TEST(LocalDateTime, RoundTripsEveryMonthEndAcrossTheDomain) {
    for (int y = 1899; y <= 2101; ++y)
        for (int m = 1; m <= 12; ++m) {
            const int last = LocalDateTime::daysInMonth(y, m);
            const auto t = LocalDateTime::fromCivil(y, m, last, 23, 59, 59);
            ASSERT_EQ(t.year(), y);
            ASSERT_EQ(t.month(), m);
            ASSERT_EQ(t.day(), last);
            ASSERT_EQ(t.addTicks(LocalDateTime::ticksPerSecond).day(), 1) << y << "-" << m;
        }
}

TEST(LocalDateTime, LeapYearsFollowTheGregorianRule) {
    EXPECT_EQ(LocalDateTime::daysInMonth(1900, 2), 28);
    EXPECT_EQ(LocalDateTime::daysInMonth(2000, 2), 29);
    EXPECT_EQ(LocalDateTime::daysInMonth(2100, 2), 28);
    EXPECT_FALSE(LocalDateTime::isValidCivil(2023, 2, 29));
    EXPECT_TRUE(LocalDateTime::isValidCivil(2024, 2, 29));
    EXPECT_FALSE(LocalDateTime::isValidCivil(2024, 13, 1));
    EXPECT_FALSE(LocalDateTime::isValidCivil(2024, 1, 1, 24));
}

TEST(LocalDateTime, AddingDaysKeepsTheTimeOfDay) {
    const auto t = LocalDateTime::fromCivil(2024, 2, 28, 16, 27, 5);
    const auto later = t.addDays(2);
    EXPECT_EQ(later.toIsoString(), "2024-03-01T16:27:05");
    EXPECT_EQ(later.addDays(-2), t);
}

TEST(LocalDateTime, WholeDayDifferencesTruncateTowardZero) {
    const auto a = LocalDateTime::fromCivil(2024, 2, 4, 16, 0);
    EXPECT_EQ(LocalDateTime::wholeDaysBetween(a, LocalDateTime::fromCivil(2024, 2, 6, 15, 59)), 1);
    EXPECT_EQ(LocalDateTime::wholeDaysBetween(a, LocalDateTime::fromCivil(2024, 2, 6, 16, 0)), 2);
    EXPECT_EQ(LocalDateTime::wholeDaysBetween(a, LocalDateTime::fromCivil(2024, 2, 2, 16, 1)), -1);
}

TEST(LocalDateTime, DayOfWeekStartsOnSunday) {
    EXPECT_EQ(LocalDateTime::fromCivil(2024, 2, 4).dayOfWeek(), 0);
    EXPECT_EQ(LocalDateTime::fromCivil(2024, 2, 10).dayOfWeek(), 6);
    EXPECT_EQ(LocalDateTime::fromCivil(1900, 1, 1).dayOfWeek(), 1);
    EXPECT_EQ(LocalDateTime::fromCivil(2100, 12, 31).dayOfWeek(), 5);
}

TEST(LocalDateTime, TextForms) {
    struct Case {
        LocalDateTime t;
        const char* general;
        const char* iso;
    };
    const Case cases[] = {
        {LocalDateTime::fromCivil(2024, 2, 4, 16, 27), "2/4/2024 4:27:00 PM",
         "2024-02-04T16:27:00"},
        {LocalDateTime::fromCivil(2024, 12, 25, 0, 5, 9), "12/25/2024 12:05:09 AM",
         "2024-12-25T00:05:09"},
        {LocalDateTime::fromCivil(1900, 1, 1, 12), "1/1/1900 12:00:00 PM", "1900-01-01T12:00:00"},
        {LocalDateTime(), "1/1/0001 12:00:00 AM", "0001-01-01T00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.t.toString(), c.general);
        EXPECT_EQ(c.t.toIsoString(), c.iso);
    }
}

TEST(LocalDateTime, ComparisonIsExactToTheTick) {
    const auto t = LocalDateTime::fromCivil(2024, 2, 4, 16, 27);
    EXPECT_LT(t, t.addTicks(1));
    EXPECT_EQ(t.date(), LocalDateTime::fromCivil(2024, 2, 4));
}

} // namespace
