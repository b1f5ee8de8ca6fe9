/*
 * Stores a 4x4 matrix by value and offers builders for transforms and projections, along with
 * products, inverse and transpose. Translation sits in the last column, and the simple builders
 * all pass through TRS.
 */
#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector4.h"

namespace engine {

// Column vectors; m[row][col].
struct Matrix4x4 {
    // Defaults to the identity; Perspective and Ortho rely on this for the entries they don't
    // write.
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // Neutral rotation and scale leave just the offset; Rotate and Scale use the same scheme.
    static Matrix4x4 Translate(Vector3 v) { return TRS(v, Quaternion::identity(), Vector3::one()); }
    static Matrix4x4 Rotate(Quaternion q) { return TRS(Vector3::zero(), q, Vector3::one()); }
    static Matrix4x4 Scale(Vector3 s) { return TRS(Vector3::zero(), Quaternion::identity(), s); }
    // Perspective projection with a vertical field of view in degrees (OpenGL clip space).
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    // (a * b) * v equals a * (b * v): b is applied first.
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    Vector3 GetPosition() const { return {m[0][3], m[1][3], m[2][3]}; }
};

}  // namespace engine
