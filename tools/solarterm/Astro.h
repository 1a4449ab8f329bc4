#pragma once

#include <cmath>
#include <numbers>

// Units and epochs shared by the solar-term astronomy. Times are Julian
// dates; angles are radians unless a name says otherwise.
namespace solarterm {

inline constexpr double twoPi = 2.0 * std::numbers::pi;
inline constexpr double radiansPerArcsecond = std::numbers::pi / (180.0 * 3600.0);
inline constexpr double radiansPerDegree = std::numbers::pi / 180.0;
inline constexpr double j2000 = 2451545.0; // 2000-01-01 12:00 TT
inline constexpr double daysPerJulianCentury = 36525.0;
inline constexpr double secondsPerDay = 86400.0;

// Julian centuries of TT since J2000. TDB, the time of VSOP87, differs from TT
// by under 2 ms, which moves the Sun by less than 0.0001".
constexpr double julianCenturies(double jdTT) noexcept {
    return (jdTT - j2000) / daysPerJulianCentury;
}

// The angle reduced to [0, 2 pi).
inline double normalized(double angle) noexcept {
    const double a = std::fmod(angle, twoPi);
    return a < 0.0 ? a + twoPi : a;
}

// The angle reduced to [-pi, pi).
inline double centered(double angle) noexcept {
    return normalized(angle + std::numbers::pi) - std::numbers::pi;
}

} // namespace solarterm
