#pragma once

#include <array>
#include <cmath>

// Just enough 3-vector and rotation algebra for the frame changes of the
// solar longitude. Rotations turn the coordinate frame, not the vector: a
// positive angle about an axis is anticlockwise seen from the axis' tip.
namespace solarterm {

using Vector3 = std::array<double, 3>;
using Matrix3 = std::array<Vector3, 3>;

constexpr Vector3 operator*(const Matrix3& m, const Vector3& v) noexcept {
    Vector3 r{};
    for (int i = 0; i < 3; ++i)
        r[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return r;
}

constexpr Matrix3 operator*(const Matrix3& a, const Matrix3& b) noexcept {
    Matrix3 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    return r;
}

inline Matrix3 rotationX(double angle) noexcept {
    const double c = std::cos(angle), s = std::sin(angle);
    return {{{1.0, 0.0, 0.0}, {0.0, c, s}, {0.0, -s, c}}};
}

inline Matrix3 rotationZ(double angle) noexcept {
    const double c = std::cos(angle), s = std::sin(angle);
    return {{{c, s, 0.0}, {-s, c, 0.0}, {0.0, 0.0, 1.0}}};
}

} // namespace solarterm
