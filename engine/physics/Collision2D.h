#pragma once
// What a collision callback receives. Every pointer is valid for the duration of the callback.

#include <array>
#include <span>

#include "engine/math/Vector.h"
#include "engine/physics/ContactPoint2D.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;

struct Collision2D {
    Collider2D* collider = nullptr;      // the other collider
    Rigidbody2D* rigidbody = nullptr;    // the other collider's body; null for static geometry
    Collider2D* thisCollider = nullptr;  // the receiving side's collider
    Rigidbody2D* thisRigidbody = nullptr;
    // Velocity of the other collider relative to this one at the first contact point, m/s, taken
    // before the step resolved the impact.
    Vec2 relativeVelocity;
    std::array<ContactPoint2D, 2> points{};
    int contactCount = 0;  // 0 on exit

    std::span<const ContactPoint2D> Contacts() const {
        return {points.data(), static_cast<size_t>(contactCount)};
    }
    // The other collider's object.
    GameObject& GetGameObject() const;
};

}  // namespace engine
