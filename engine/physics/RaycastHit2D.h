#pragma once

#include "engine/math/Vector.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// Result of a ray cast; empty (false) when nothing was hit.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Vec2 point;          // world point where the ray met the surface
    Vec2 normal;         // surface normal there; zero for a zero-length ray
    float distance = 0;  // from the origin, world units
    float fraction = 0;  // of the cast length (the requested one, at most 10 km)

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
