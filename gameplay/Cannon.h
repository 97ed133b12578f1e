#pragma once
// A cannon that fires once per level at the ragdoll: a "Player" collider entering its trigger
// plays "atk", and the animation's "bullet-out" event shows the ball and pushes it at the point
// of that collider nearest the cannon. Targets below the muzzle still get an upward push, three
// quarters as strong, so the ball arcs down onto them.

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace engine

class Cannon : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::SkeletonAnimation> anim;  // with "atk" and "idle"
    engine::Ref<engine::Rigidbody2D> bullet;      // kinematic, its sprite off, until fired

    // Runtime.
    bool isDetected = false;
    engine::Vec3 target;  // aim point, z = 0

    // The force given to a ball aimed along `direction` (a unit vector, or zero).
    static engine::Vec2 ShotForce(engine::Vec3 direction);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    bool WantsUpdates() const override { return false; }

private:
    void Fire();
};
