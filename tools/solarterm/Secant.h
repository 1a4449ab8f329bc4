#pragma once

#include <cmath>

// The zero of a smooth, nearly linear function of time by secant steps, as
// the solar terms and the new moons are found: from two first times, until a
// step is under about 1 ms.
namespace solarterm {

inline constexpr double secantToleranceDays = 1e-8;
inline constexpr int secantMaxIterations = 30;

// `f0` is f(t0), which the caller has at hand from choosing t1.
template <typename F> double secantZero(F f, double t0, double f0, double t1) noexcept {
    for (int i = 0; i < secantMaxIterations; ++i) {
        const double f1 = f(t1);
        if (f1 == f0)
            break;
        const double t2 = t1 - f1 * (t1 - t0) / (f1 - f0);
        t0 = t1;
        f0 = f1;
        t1 = t2;
        if (std::abs(t1 - t0) < secantToleranceDays)
            break;
    }
    return t1;
}

} // namespace solarterm
