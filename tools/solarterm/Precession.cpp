#include "Precession.h"

#include "Astro.h"

namespace solarterm {
namespace {

// Horner evaluation of a polynomial in Julian centuries, coefficients in
// arcseconds from the constant term up, giving radians.
template <std::size_t N> double arcsecondPolynomial(const double (&c)[N], double t) noexcept {
    double value = 0.0;
    for (std::size_t i = N; i-- > 0;)
        value = value * t + c[i];
    return value * radiansPerArcsecond;
}

// Fukushima-Williams angles of IAU 2006: gamma-bar, phi-bar, psi-bar.
constexpr double k_gamma_bar[] = {-0.052928,   10.556378,    0.4932044,
                                  -0.00031238, -0.000002788, 0.0000000260};
constexpr double k_phi_bar[] = {84381.412819, -46.811016,   0.0511268,
                                0.00053289,   -0.000000440, -0.0000000176};
constexpr double k_psi_bar[] = {-0.041775,   5038.481484,  1.5584175,
                                -0.00018522, -0.000026452, -0.0000000148};

} // namespace

const Matrix3& equatorialFromVsop87() noexcept {
    static constexpr Matrix3 k_rotation{{{1.0, 0.000000440360, -0.000000190919},
                                         {-0.000000479966, 0.917482137087, -0.397776982902},
                                         {0.0, 0.397776982902, 0.917482137087}}};
    return k_rotation;
}

Matrix3 eclipticOfDateFromEquatorial(double jdTT) noexcept {
    const double t = julianCenturies(jdTT);
    return rotationZ(-arcsecondPolynomial(k_psi_bar, t)) *
           rotationX(arcsecondPolynomial(k_phi_bar, t)) *
           rotationZ(arcsecondPolynomial(k_gamma_bar, t));
}

} // namespace solarterm
