/*
 * Provides three-component vector arithmetic and the geometric helpers built on it: products,
 * blends, projections and angles. Values are passed and returned by copy, and the compound
 * operators and the member Normalize change the vector in place. Degenerate input is caught by
 * small length thresholds, mostly with a zero vector or zero angle as the answer. The clamped
 * blends limit t and hand over to their unclamped forms, and values headed for acos are clamped
 * first because rounding can leave them slightly outside -1..1.
 */
#pragma once

#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"

namespace engine {

// Left-handed, Y up, Z forward, X right.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    // An index other than 0 or 1 reads z; there is no range check.
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
    Vector3 normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    explicit operator Vector2() const { return {x, y}; }

    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
    // Equal within a small tolerance, as the game compares positions.
    bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    // The squared tolerance is a distance of 0.00001, so vectors 0.00002 apart differ. Equality is
    // not transitive: a chain of close neighbours can end far from its start.
    bool operator!=(Vector3 o) const { return !(*this == o); }

    static Vector3 Normalize(Vector3 v) {
        float m = v.magnitude();
        // Vectors of length 0.00001 or less become exactly zero, so callers can detect a missing
        // direction by testing for zero length.
        return m > 1e-5f ? v / m : zero();
    }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Right cross up gives forward; swapping the operands flips the sign.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Works per component, so the result can mix both inputs: (1, 5, 0) and (3, 2, 0) give (1, 2,
    // 0).
    static Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // A t outside 0..1 extrapolates: from 0 to 10, t = 1.5 gives 15.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    // Turns a's direction toward b's by the share t of the angle between them, and moves the
    // length linearly: a position swung around the origin. A zero vector goes in a straight line.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t) {
        const float la = a.magnitude();
        const float lb = b.magnitude();
        // The unit directions below divide by these lengths.
        if (la < 1e-6f || lb < 1e-6f) return LerpUnclamped(a, b, t);
        const Vector3 from = a / la;
        const float cosine = Mathf::Clamp(Dot(from, b / lb), -1.0f, 1.0f);
        // This order makes a positive angle turn from a toward b.
        Vector3 axis = Cross(from, b / lb);
        const float sine = axis.magnitude();
        // Nearly one direction: the arc is a straight line, and acos has no precision left there.
        if (sine < 1e-3f) {
            if (cosine > 0.0f) return LerpUnclamped(a, b, t);
            // Opposite directions: any axis square to both serves.
            axis = Normalize(Cross(from, Mathf::Abs(from.x) < 0.9f ? right() : up()));
        } else {
            // The cross product of two unit vectors is as long as the sine, so this makes the axis
            // unit length.
            axis /= sine;
        }
        const float angle = Mathf::Acos(cosine) * t;
        // The axis is perpendicular to from, so the rotation formula needs only its cosine and
        // sine terms. From (1, 0, 0) to (0, 3, 0) at t = 0.5, the direction turns 45 degrees and
        // the length is 2, giving about (1.41, 1.41, 0).
        const Vector3 direction = from * Mathf::Cos(angle) + Cross(axis, from) * Mathf::Sin(angle);
        return direction * (la + (lb - la) * t);
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.magnitude();
        // Returns the target itself within reach, so repeated steps arrive exactly. The zero test
        // protects the division when maxDelta is negative.
        if (m <= maxDelta || m == 0.0f) return target;
        return current + d / m * maxDelta;
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        float m = v.magnitude();
        // Keeps the direction and shortens the length: (3, 4, 0) limited to 2.5 becomes (1.5, 2,
        // 0).
        return m > maxLength && m > 0.0f ? v / m * maxLength : v;
    }
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        float sq = onNormal.sqrMagnitude();
        // Dividing by the squared length lets onNormal have any length; one near zero gives zero,
        // and ProjectOnPlane then returns v unchanged.
        return sq < 1e-12f ? zero() : onNormal * (Dot(v, onNormal) / sq);
    }
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
    // The normal must be unit length. (1, -1, 0) against (0, 1, 0) has dot -1 and becomes (1, 1,
    // 0).
    static Vector3 Reflect(Vector3 v, Vector3 normal) { return v - normal * (2.0f * Dot(v, normal)); }
    // Unsigned angle in degrees.
    static float Angle(Vector3 from, Vector3 to) {
        // Multiplying the squared lengths first needs one square root instead of two.
        float denom = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denom < 1e-15f) return 0.0f;
        float c = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
        return Mathf::Acos(c) * Mathf::Rad2Deg;
    }
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        float a = Angle(from, to);
        // Forward to right about up is +90, and the reverse is -90. A zero dot, as for opposite
        // vectors, keeps the positive angle.
        return Dot(axis, Cross(from, to)) < 0.0f ? -a : a;
    }
};

inline Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace engine
