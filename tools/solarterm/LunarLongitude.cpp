#include "LunarLongitude.h"

#include "Astro.h"
#include "ElpMpp02.h"
#include "Nutation.h"
#include "Precession.h"

#include <cmath>

namespace solarterm {
namespace {

constexpr double k_light_kilometres_per_day = 299792.458 * secondsPerDay;

} // namespace

// Seen from the geocentre, the Moon is where it was one light time ago (1.3 s,
// 0.7" of its motion). The annual aberration and the Earth's own motion in
// that time cancel for a body that travels with the Earth, so nothing else is
// added. ELP/MPP02's ecliptic of J2000 is taken as VSOP87's: the two differ by
// a few hundredths of an arcsecond, and the same rotations then bring the Sun
// and the Moon to the ecliptic of date, so their difference barely moves.
double apparentLunarLongitude(double jdTT) noexcept {
    const double lightTime = earthMoonDistance(jdTT) / k_light_kilometres_per_day;
    const Vector3 ofDate = eclipticOfDateFromEquatorial(jdTT) *
                           (equatorialFromVsop87() * moonGeocentric(jdTT - lightTime));
    return normalized(std::atan2(ofDate[1], ofDate[0]) + nutationInLongitude(jdTT));
}

} // namespace solarterm
