/*
 * Builds, combines and inverts 4x4 float matrices that act on column vectors, so in a product the
 * right operand acts first and the fourth column holds translation. The builders start from a
 * default matrix, which is the identity, and overwrite just the entries that differ. Points and
 * directions then go through one of the multiply methods, which differ in how they treat
 * translation and the bottom row.
 */
#include "platform/math/Matrix4x4.h"

namespace engine {

Matrix4x4 Matrix4x4::TRS(Vector3 p, Quaternion q, Vector3 s) {
    // Each column is the image of one scaled unit axis, which equals scaling first, then rotating,
    // then translating. With scale (2, 1, 1) and 90 degrees about Y, the first column is (0, 0,
    // -2), so the point (1, 0, 0) lands at p + (0, 0, -2).
    Vector3 r = q * Vector3{s.x, 0, 0};
    Vector3 u = q * Vector3{0, s.y, 0};
    Vector3 f = q * Vector3{0, 0, s.z};
    Matrix4x4 out;
    out.m[0][0] = r.x; out.m[0][1] = u.x; out.m[0][2] = f.x; out.m[0][3] = p.x;
    out.m[1][0] = r.y; out.m[1][1] = u.y; out.m[1][2] = f.y; out.m[1][3] = p.y;
    out.m[2][0] = r.z; out.m[2][1] = u.z; out.m[2][2] = f.z; out.m[2][3] = p.z;
    return out;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float n, float f) {
    Matrix4x4 out;
    // Cotangent of half the field of view: 90 degrees gives 1, and a narrower angle gives a larger
    // factor.
    float t = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    out.m[0][0] = t / aspect;
    out.m[1][1] = t;
    // With the next entry this sends z = -n to depth -1 and z = -f to +1 after the divide by w.
    // The view therefore looks down -Z, and n and f must differ.
    out.m[2][2] = -(f + n) / (f - n);
    out.m[2][3] = -2.0f * f * n / (f - n);
    out.m[3][2] = -1.0f;
    // The identity left a 1 here; it must go so that w is exactly -z.
    out.m[3][3] = 0.0f;
    return out;
}

Matrix4x4 Matrix4x4::Ortho(float l, float r, float b, float t, float n, float f) {
    Matrix4x4 out;
    // Scale and offset together map l to -1 and r to +1: with l = 0 and r = 800, x = 200 gives 0.5
    // - 1 = -0.5. Each pair of bounds must differ, and w stays 1.
    out.m[0][0] = 2.0f / (r - l);
    out.m[1][1] = 2.0f / (t - b);
    out.m[2][2] = -2.0f / (f - n);
    out.m[0][3] = -(r + l) / (r - l);
    out.m[1][3] = -(t + b) / (t - b);
    out.m[2][3] = -(f + n) / (f - n);
    return out;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 out;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            float s = 0.0f;
            for (int k = 0; k < 4; ++k) s += m[r][k] * o.m[k][c];
            out.m[r][c] = s;
        }
    }
    return out;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    Vector4 out;
    for (int r = 0; r < 4; ++r) out[r] = m[r][0] * v.x + m[r][1] * v.y + m[r][2] * v.z + m[r][3] * v.w;
    return out;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector4 v = *this * Vector4{p, 1.0f};
    // A w of zero is a point at infinity; it comes back undivided instead of as infinities.
    return v.w != 0.0f ? Vector3{v.x / v.w, v.y / v.w, v.z / v.w} : v.xyz();
}

// Ignores the bottom row, so it agrees with MultiplyPoint when that row is 0, 0, 0, 1 and not for
// a perspective matrix.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// Leaves out the fourth column, so directions turn and scale but don't move.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out.m[r][c] = m[c][r];
    return out;
}

Matrix4x4 Matrix4x4::inverse() const {
    // Gauss-Jordan on a copy; a singular matrix gives the zero matrix.
    double a[4][8];
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            a[r][c] = m[r][c];
            a[r][c + 4] = r == c ? 1.0 : 0.0;
        }
    }
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        // Taking the largest entry in the column limits rounding error and handles a zero on the
        // diagonal, which an invertible matrix may have.
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        if (std::fabs(a[pivot][col]) < 1e-12) {
            // A new matrix is the identity, so it has to be cleared by hand.
            Matrix4x4 zero;
            for (auto& row : zero.m)
                for (float& v : row) v = 0.0f;
            return zero;
        }
        if (pivot != col)
            for (int c = 0; c < 8; ++c) std::swap(a[col][c], a[pivot][c]);
        // Read before the loop, which turns this same entry into 1.
        double inv = 1.0 / a[col][col];
        for (int c = 0; c < 8; ++c) a[col][c] *= inv;
        // Clearing the column above and below the pivot leaves the identity on the left, so no
        // back substitution is needed and the right half ends as the inverse.
        for (int r = 0; r < 4; ++r) {
            if (r == col) continue;
            double factor = a[r][col];
            for (int c = 0; c < 8; ++c) a[r][c] -= factor * a[col][c];
        }
    }
    Matrix4x4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out.m[r][c] = static_cast<float>(a[r][c + 4]);
    return out;
}

}  // namespace engine
