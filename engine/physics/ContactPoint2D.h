#pragma once

#include "engine/math/Vector.h"

namespace engine {

// One point of a contact between two colliders, in world units.
struct ContactPoint2D {
    Vec2 point;
    // Unit normal pointing from the other collider towards the receiving one (the direction the
    // receiver is pushed).
    Vec2 normal;
    // Distance between the surfaces at this point; negative while they overlap.
    float separation = 0.0f;
};

}  // namespace engine
