#pragma once
// A mover that the physics does not simulate: game code moves it with Move(motion), once a
// frame, and it collides and slides along the solid colliders in its way. Its shape is an
// upright capsule (size.x is the round ends' diameter, size.y the total height) at the object's
// position plus `center`, never scaled or rotated.
//
//   Move(motion)  casts the capsule along `motion`; at the first solid hit it stops a skin short
//                 of it, drops the part of the rest that points into the surface and goes on
//                 along the surface with what is left, up to kMaxSlides times. A collider the
//                 capsule already sinks into is pushed out of first; one that swallows the
//                 capsule's core is ignored, so the mover can walk out of it.
//   IsGrounded()  the last Move met a surface below it no steeper than slopeLimit.
//   triggers      after every physics step the trigger colliders overlapping the capsule are
//                 compared with the step before: OnTriggerEnter2D goes once to the components of
//                 this object when one starts to overlap, OnTriggerExit2D when it stops.
//
// Box2D never pairs two bodies that are not dynamic, so the trigger tracking is done here and
// covers triggers on any body. The controller is not a collider for others: rigidbodies pass
// through it and queries do not see it. Colliders on its own object and below are not obstacles;
// the layer rules apply to its object's layer, IgnoreCollision pairs (collider to collider) do not.
// Switched off, it forgets its triggers; switched on again, it reports the ones it is in anew.

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider2D;

namespace detail {
struct Internals;
class WorldImpl;
}  // namespace detail

enum CollisionFlags2D : uint8_t {
    kCollidedNone = 0,
    kCollidedSides = 1,
    kCollidedAbove = 2,
    kCollidedBelow = 4,
};

struct CharacterController2DDef {
    Vec2 size{0.5f, 1.0f};     // m; the width is the diameter of the round ends
    Vec2 center;               // m, from the object's position
    float skinWidth = 0.02f;   // m kept between the capsule and what it stands on or leans at
    float slopeLimit = 45.0f;  // degrees from level; steeper surfaces are walls, not ground
};

class CharacterController2D final : public Component {
public:
    static constexpr int kMaxSlides = 4;

    explicit CharacterController2D(CharacterController2DDef def = {});
    ~CharacterController2D() override;

    // Moves by `motion` (m) now, colliding and sliding; returns what was touched on the way.
    uint8_t Move(Vec2 motion);
    bool IsGrounded() const { return (lastFlags & kCollidedBelow) != 0; }
    uint8_t LastCollisionFlags() const { return lastFlags; }

    const CharacterController2DDef& Def() const { return def; }
    void SetSize(Vec2 size);
    void SetCenter(Vec2 center);

    void Awake() override;  // authored values are checked here
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

private:
    friend struct detail::Internals;
    // Called by the world after each step.
    void TrackTriggers();
    void Sanitise();

    CharacterController2DDef def;
    std::vector<Ref<Collider2D>> triggers;  // overlapping after the last step
    uint8_t lastFlags = kCollidedNone;
    detail::WorldImpl* registeredIn = nullptr;  // the world tracking its triggers
};

}  // namespace engine
