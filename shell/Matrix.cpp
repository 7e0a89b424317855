// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Matrix.h"

#include <cmath>

namespace tovi::shell {

Matrix Matrix::identity()
{
    // The default Matrix is all zeros through m{}, so only the diagonal needs setting.
    Matrix r;
    for (int i = 0; i < 4; ++i)
        r.m[i][i] = 1.0f;
    return r;
}

Vec3 Matrix::apply(const Vec3& p) const
{
    // Each output coordinate j is x·m[0][j] + y·m[1][j] + z·m[2][j] + m[3][j]. For example,
    // translation(5, 0, 0).apply({1, 2, 3}) gives {6, 2, 3}.
    return {p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0],
            p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1],
            p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + m[3][2]};
}

Matrix operator*(const Matrix& a, const Matrix& b)
{
    Matrix r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k)
                r.m[i][j] += a.m[i][k] * b.m[k][j];
    return r;
}

Matrix scaling(float sx, float sy, float sz)
{
    Matrix r = Matrix::identity();
    r.m[0][0] = sx;
    r.m[1][1] = sy;
    r.m[2][2] = sz;
    return r;
}

Matrix rotationZ(float radians)
{
    const float c = std::cos(radians), s = std::sin(radians);
    Matrix r = Matrix::identity();
    r.m[0][0] = c;
    // With a = π/2 the row [c s] sends (1, 0) to (0, 1).
    r.m[0][1] = s;
    r.m[1][0] = -s;
    r.m[1][1] = c;
    return r;
}

Matrix translation(float x, float y, float z)
{
    Matrix r = Matrix::identity();
    r.m[3][0] = x;
    r.m[3][1] = y;
    r.m[3][2] = z;
    return r;
}

} // namespace tovi::shell
