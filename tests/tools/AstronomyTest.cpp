#include "Astro.h"
#include "ElpMpp02.h"
#include "LunarLongitude.h"
#include "Nutation.h"
#include "Precession.h"
#include "SolarLongitude.h"

#include <cmath>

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

// Meeus, Example 47.a: 1992 April 12.0 TD from the abridged ELP-2000/82 of
// his chapter 47, good to about 10": apparent longitude 133.167265°,
// latitude -3.229126°, distance 368409.7 km. ELP/MPP02 differs from that
// abridgement by about a second of arc and 4 km there; the apparent
// longitude also carries the Moon's light time (-0.7").
TEST(LunarLongitude, MatchesTheWorkedExampleOfTheAbridgedTheory) {
    const double jd = 2448724.5;
    EXPECT_NEAR(arcseconds(centered(apparentLunarLongitude(jd) - 133.167265 * radiansPerDegree)),
                0.0, 3.0);
    const Vector3 moon =
        eclipticOfDateFromEquatorial(jd) * (equatorialFromVsop87() * moonGeocentric(jd));
    const double distance = std::hypot(moon[0], moon[1], moon[2]);
    EXPECT_NEAR(arcseconds(std::asin(moon[2] / distance) + 3.229126 * radiansPerDegree), 0.0, 1.0);
    EXPECT_NEAR(distance, 368409.7, 10.0);
    EXPECT_DOUBLE_EQ(earthMoonDistance(jd), std::hypot(moonGeocentric(jd)[0], moonGeocentric(jd)[1],
                                                       moonGeocentric(jd)[2]));
}

} // namespace
} // namespace solarterm
