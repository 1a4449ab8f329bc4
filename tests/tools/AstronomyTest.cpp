#include "Astro.h"
#include "Nutation.h"
#include "SolarLongitude.h"

#include <gtest/gtest.h>

namespace solarterm {
namespace {

double arcseconds(double radians) {
    return radians / radiansPerArcsecond;
}

double degreesMinutesSeconds(int d, int m, double s) {
    return (d + m / 60.0 + s / 3600.0) * radiansPerDegree;
}

// Meeus, Astronomical Algorithms (2nd ed.), Example 25.b: 1992 October 13.0 TD,
// apparent longitude 199°54'21.56" from the complete VSOP87. This chain uses
// IAU 2006 precession, IAU 2000B nutation and the DE405 tie instead of the
// book's IAU 1976/1980 models and FK5 correction, which moves it by 0.04".
TEST(SolarLongitude, MatchesTheWorkedExampleOfTheCompleteVsop87) {
    const double lambda = apparentSolarLongitude(2448908.5);
    EXPECT_NEAR(arcseconds(lambda - degreesMinutesSeconds(199, 54, 21.56)), 0.0, 0.05);
}

// The same instant against the DE405-based reference of check/compare_erfa.py,
// 199°54'21.598": a regression guard on the whole chain at the mas level.
TEST(SolarLongitude, AgreesWithTheDe405ReferenceToAFewMilliarcseconds) {
    const double lambda = apparentSolarLongitude(2448908.5);
    EXPECT_NEAR(arcseconds(lambda - degreesMinutesSeconds(199, 54, 21.598)), 0.0, 0.01);
}

// Meeus, Example 22.a: 1987 April 10.0 TD, IAU 1980 nutation in longitude
// -3.788". IAU 2000B differs from IAU 1980 there by 7 mas.
TEST(Nutation, MatchesTheWorkedExample) {
    EXPECT_NEAR(arcseconds(nutationInLongitude(2446895.5)), -3.788, 0.01);
}

} // namespace
} // namespace solarterm
