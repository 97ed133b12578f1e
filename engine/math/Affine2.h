/*
 * Builds, combines and inverts 2D transforms held as six floats: (a, b) is where the x axis lands,
 * (c, d) where the y axis lands.
 */
#pragma once
// A 2D affine transform: p' = M * p + t, with M = [a c; b d].

#include <cmath>

#include "engine/math/Vector.h"

namespace engine {

struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    // Scales first, then rotates, then translates. With 90 degrees and scale (2, 3), the point (1,
    // 0) lands at about (0, 2) plus position.
    static Affine2 FromTRS(Vec2 position, float rotationDegrees, Vec2 scale) {
        float r = rotationDegrees * kDegToRad;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
    }
    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // The right operand acts first: (A * B).Apply(p) matches A.Apply(B.Apply(p)) up to rounding.
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr float Determinant() const { return a * d - b * c; }
    constexpr Vec2 Origin() const { return {tx, ty}; }
    // Angle of the transformed x axis, degrees.
    float Rotation() const { return std::atan2(b, a) * kRadToDeg; }
    constexpr bool operator==(const Affine2&) const = default;
    Affine2 Inverse() const {
        float det = Determinant();
        // A nearly singular matrix, such as one with a zero scale, gives the identity.
        if (std::fabs(det) < 1e-12f) return {};
        float inv = 1.0f / det;
        Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
        // The inverse must send t back to the origin, so its translation is the inverted matrix
        // applied to -t.
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
};

}  // namespace engine
