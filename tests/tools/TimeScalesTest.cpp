#include "TimeScales.h"
#include "Astro.h"
#include "DeltaT.h"

#include <gtest/gtest.h>

namespace solarterm {
namespace {

double tt(int y, int mo, int d, double seconds) {
    return julianDate(y, mo, d) + seconds / secondsPerDay;
}

TEST(UtcMinusTT, FollowsTheLeapSecondsFrom1972To2025) {
    struct Case {
        double jdTT;
        double expected;
    };
    const Case cases[] = {
        {tt(1972, 1, 1, 60.0), -42.184},      {tt(1972, 6, 30, 86000.0), -42.184},
        {tt(1972, 7, 1, 60.0), -43.184}, // the first leap second was inserted
        {tt(2016, 12, 31, 86000.0), -68.184}, {tt(2017, 1, 1, 70.0), -69.184},
        {tt(2025, 12, 31, 0.0), -69.184},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(utcMinusTT(c.jdTT), c.expected) << c.jdTT;
}

TEST(UtcMinusTT, IsMinusDeltaTOutsideTheLeapSecondEra) {
    EXPECT_DOUBLE_EQ(utcMinusTT(tt(1950, 1, 1, 0.0)), -deltaT(decimalYear(tt(1950, 1, 1, 0.0))));
    // No step where the announced leap seconds end and the extrapolation begins.
    EXPECT_NEAR(utcMinusTT(tt(2026, 1, 1, 100.0)), -69.184, 0.01);
}

TEST(DeltaT, InterpolatesTheObservations) {
    EXPECT_DOUBLE_EQ(deltaT(1900.0), -2.7);
    EXPECT_NEAR(deltaT(1899.25), (-3.72 - 3.21) / 2, 1e-12);
    EXPECT_NEAR(deltaT(2000.0), 63.83, 0.01);
}

TEST(DeltaT, ExtrapolatesWithoutStepsAndGrowsAsEspenakMeeus) {
    for (double year : {2023.33, 2026.0, 2050.0})
        EXPECT_NEAR(deltaT(year - 1e-6), deltaT(year + 1e-6), 1e-3) << year;
    // Shifted by a constant, so the growth is the polynomial's.
    EXPECT_NEAR(deltaT(2100.0) - deltaT(2050.0),
                deltaTEspenakMeeus(2100.0) - deltaTEspenakMeeus(2050.0), 1e-9);
    EXPECT_NEAR(deltaTEspenakMeeus(2050.0 - 1e-9), deltaTEspenakMeeus(2050.0), 0.02);
}

TEST(ChinaStandardTime, RoundsToTheNearestSecondAndCarries) {
    // 2024-02-04 08:27:08 UTC is 16:27:08 in China; TT is 69.184 s ahead.
    const double base = tt(2024, 2, 4, 8 * 3600 + 27 * 60 + 8 + 69.184);
    EXPECT_EQ(chinaStandardTime(base + 0.4 / secondsPerDay),
              LocalDateTime::fromCivil(2024, 2, 4, 16, 27, 8));
    EXPECT_EQ(chinaStandardTime(base + 0.6 / secondsPerDay),
              LocalDateTime::fromCivil(2024, 2, 4, 16, 27, 9));
    // 23:59:59.6 rounds into the next day, never to a 60th second.
    const double lateNight = tt(2024, 2, 4, 15 * 3600 + 59 * 60 + 59.6 + 69.184);
    EXPECT_EQ(chinaStandardTime(lateNight), LocalDateTime::fromCivil(2024, 2, 5, 0, 0, 0));
}

} // namespace
} // namespace solarterm
