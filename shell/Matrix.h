// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// 4 x 4 matrices in the row-vector convention: a point [x y z 1] is multiplied
// on the left, so scaling(...) * rotationZ(...) * translation(...) scales
// first, then rotates, then translates.
#include <array>

namespace tovi::shell {

struct Vec3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vec3&) const = default;
};

struct Matrix {
    std::array<std::array<float, 4>, 4> m{};

    static Matrix identity();
    // The point [x y z 1] times this matrix (w is taken as 1 afterwards).
    Vec3 apply(const Vec3& point) const;
    bool operator==(const Matrix&) const = default;
};

Matrix operator*(const Matrix& a, const Matrix& b);

Matrix scaling(float sx, float sy, float sz);
// With y pointing down a positive angle turns clockwise on screen:
// (x, y) goes to (x cos a - y sin a, x sin a + y cos a).
Matrix rotationZ(float radians);
Matrix translation(float x, float y, float z);

} // namespace tovi::shell
