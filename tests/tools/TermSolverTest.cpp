#include "TermSolver.h"
#include "Astro.h"
#include "SolarLongitude.h"
#include "TimeScales.h"

#include <gtest/gtest.h>

#include <cmath>

namespace solarterm {
namespace {

struct PublishedTerm {
    int year, index;
    int month, day, hour, minute; // China Standard Time, to the minute
    const char* source;
};

// Equinoxes and solstices of the US Naval Observatory (UTC, shown here + 8 h)
// and terms of the Hong Kong Observatory (UTC+8), both given to the minute.
constexpr PublishedTerm k_published[] = {
    {2000, 5, 3, 20, 15, 35, "USNO March equinox 07:35 UTC"},
    {2000, 11, 6, 21, 9, 48, "USNO June solstice 01:48 UTC"},
    {2000, 23, 12, 21, 21, 37, "USNO December solstice 13:37 UTC"},
    {2012, 5, 3, 20, 13, 14, "USNO March equinox 05:14 UTC"},
    {2012, 11, 6, 21, 7, 9, "USNO June solstice 23:09 UTC on the 20th"},
    {2012, 17, 9, 22, 22, 49, "USNO September equinox 14:49 UTC"},
    {2012, 23, 12, 21, 19, 12, "USNO December solstice 11:12 UTC"},
    {2024, 5, 3, 20, 11, 6, "USNO March equinox 03:06 UTC"},
    {2024, 11, 6, 21, 4, 51, "USNO June solstice 20:51 UTC on the 20th"},
    {2024, 17, 9, 22, 20, 44, "USNO September equinox 12:44 UTC"},
    {2021, 23, 12, 21, 23, 59, "HKO 冬至, a minute before midnight"},
    {2023, 2, 2, 4, 10, 43, "HKO 立春"},
    {2024, 2, 2, 4, 16, 27, "HKO 立春"},
    {2025, 2, 2, 3, 22, 10, "HKO 立春"},
};

TEST(TermSolver, AgreesWithPublishedTimesToTheMinute) {
    for (const PublishedTerm& p : k_published) {
        const LocalDateTime published =
            LocalDateTime::fromCivil(p.year, p.month, p.day, p.hour, p.minute);
        const LocalDateTime computed = chinaStandardTime(termInstant(p.year, p.index));
        const auto seconds = (computed.ticks() - published.ticks()) / LocalDateTime::ticksPerSecond;
        EXPECT_LE(std::abs(seconds), 60) << p.source << ": " << computed.toIsoString();
        EXPECT_EQ(computed.day(), p.day) << p.source;
    }
}

TEST(TermSolver, LandsOnTheTargetLongitudeForEveryTerm) {
    for (int year : {1899, 2101}) {
        double previous = 0.0;
        for (int index = 0; index < termsPerYear; ++index) {
            const double t = termInstant(year, index);
            const double miss = centered(apparentSolarLongitude(t) - termLongitude(index));
            EXPECT_LT(std::abs(miss), 1e-10) << year << " term " << index;
            EXPECT_GT(t, previous) << year << " term " << index;
            previous = t;
        }
    }
}

TEST(TermSolver, TermLongitudesStartAt285DegreesAndWrapAtTheEquinox) {
    EXPECT_DOUBLE_EQ(termLongitude(0), 285.0 * radiansPerDegree);
    EXPECT_DOUBLE_EQ(termLongitude(5), 0.0);
    EXPECT_DOUBLE_EQ(termLongitude(23), 270.0 * radiansPerDegree);
    // The March equinox is found although the longitude jumps from 2 pi to 0.
    const double t = termInstant(2000, 5);
    EXPECT_GT(apparentSolarLongitude(t - 0.01), twoPi - 1e-3);
    EXPECT_LT(apparentSolarLongitude(t + 0.01), 1e-3);
}

} // namespace
} // namespace solarterm
