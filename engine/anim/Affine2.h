#pragma once
// A 2D affine transform in the skeleton's units, y up, angles counter-clockwise:
//   x' = a * x + c * y + tx
//   y' = b * x + d * y + ty
// (a, b) is the image of the x axis, (c, d) of the y axis, (tx, ty) of the origin.

#include <cmath>

#include "engine/math/Vector.h"

namespace engine {

struct Affine2 {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    constexpr bool operator==(const Affine2&) const = default;

    // Translate, then rotate (degrees), then scale: what a bone or an attachment does to its
    // children.
    static Affine2 FromPose(float x, float y, float rotationDegrees, float scaleX, float scaleY) {
        float radians = rotationDegrees * kDegToRad;
        float cs = std::cos(radians);
        float sn = std::sin(radians);
        return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
    }

    // this * other: other is applied first.
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    constexpr Vec2 TransformPoint(Vec2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    constexpr Vec2 TransformVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr Vec2 Origin() const { return {tx, ty}; }
    constexpr float Determinant() const { return a * d - b * c; }
    // Angle of the transformed x axis, degrees.
    float Rotation() const { return std::atan2(b, a) * kRadToDeg; }
};

}  // namespace engine
