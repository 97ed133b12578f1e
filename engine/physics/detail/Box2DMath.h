#pragma once
// Conversions between the engine's value types and Box2D's.

#include <box2d/box2d.h>

#include <cmath>

#include "engine/math/Affine2.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"

namespace engine::detail {

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

inline bool SameAffine(const Affine2& x, const Affine2& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

inline bool NearAffine(const Affine2& x, const Affine2& y, float tolerance) {
    return std::fabs(x.a - y.a) <= tolerance && std::fabs(x.b - y.b) <= tolerance &&
           std::fabs(x.c - y.c) <= tolerance && std::fabs(x.d - y.d) <= tolerance &&
           std::fabs(x.tx - y.tx) <= tolerance && std::fabs(x.ty - y.ty) <= tolerance;
}

inline b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// Position and rotation of a transform without its scale: the space a body on that object
// works in.
inline Affine2 RigidFrame(const Transform& transform) {
    const Affine2& m = transform.LocalToWorld();
    return Affine2::FromTRS({m.tx, m.ty}, transform.Rotation(), {1.0f, 1.0f});
}

}  // namespace engine::detail
