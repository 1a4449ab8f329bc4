#include "SolarLongitude.h"

#include "Astro.h"
#include "Nutation.h"
#include "Precession.h"
#include "Vsop87.h"

#include <cmath>

namespace solarterm {
namespace {

// Light time for one astronomical unit, in days (IAU 2009: 499.004783836 s).
constexpr double k_light_days_per_au = 499.004783836 / secondsPerDay;

} // namespace

// The Sun is seen where it was one light time ago, displaced by the annual
// aberration of the Earth's motion. With the Sun taken as fixed, both together
// amount to the direction opposite the Earth's heliocentric position one light
// time earlier, which also carries the eccentricity of the orbit exactly.
double apparentSolarLongitude(double jdTT) noexcept {
    const double lightTime = earthSunDistance(jdTT) * k_light_days_per_au;
    const SphericalPosition earth = earthHeliocentric(jdTT - lightTime);
    const double cosLatitude = std::cos(earth.latitude);
    const Vector3 towardsSun{-cosLatitude * std::cos(earth.longitude),
                             -cosLatitude * std::sin(earth.longitude), -std::sin(earth.latitude)};
    const Vector3 ofDate =
        eclipticOfDateFromEquatorial(jdTT) * (equatorialFromVsop87() * towardsSun);
    return normalized(std::atan2(ofDate[1], ofDate[0]) + nutationInLongitude(jdTT));
}

} // namespace solarterm
