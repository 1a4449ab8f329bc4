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

// VSOP87 was fitted to DE200 and tied to FK5. Against DE405 over 1900-2100
// (check/compare_erfa.py) the longitude of this chain lags by 11.1 mas, the
// FK5 equinox against the ICRS, plus 18.0 mas per Julian century, the drift of
// DE200's Earth: up to 0.7 s of the Sun's motion by 2100, so it is put back.
constexpr double k_icrf_offset = 11.1e-3 * radiansPerArcsecond;
constexpr double k_icrf_drift = 18.0e-3 * radiansPerArcsecond; // per Julian century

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
    return normalized(std::atan2(ofDate[1], ofDate[0]) + nutationInLongitude(jdTT) + k_icrf_offset +
                      k_icrf_drift * julianCenturies(jdTT));
}

} // namespace solarterm
