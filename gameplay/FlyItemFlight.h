#pragma once
// How a held fly item changes the ragdoll's flight, as its template authors it. The item is a
// copy of the template under the ragdoll's fly-item holder (Stickman::itemFlyRoot); its collider,
// on this object, joins the holder's body, and every force below acts on the holder, so it
// reaches the ragdoll through the hand the way a real balloon or kite would pull on an arm.
//
//   lift       share of the whole ragdoll's weight the item carries upward (a balloon)
//   drag       N per m/s against the holder's velocity (air resistance of a big item)
//   fallDrag   N per m/s against the holder's falling speed only (an open umbrella)
//   speedLift  N upward per m/s of sideways speed (a kite)
//   push       N along the last swipe for pushTime seconds after it (a jet pack)
//
// A hit on a "TrapBreak" object knocks the item loose: the holder's joint lets go, the item falls
// away with its forces off, and the ragdoll's swipes push its body and legs again.

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {
class Rigidbody2D;
}  // namespace engine
class Stickman;

class FlyItemFlight : public engine::Component {
public:
    static constexpr float kMaxLift = 2.0f;
    static constexpr float kMaxForcePerSpeed = 50.0f;  // drag, fallDrag, speedLift
    static constexpr float kMaxPush = 500.0f;
    static constexpr float kMaxPushTime = 3.0f;

    // Authored.
    float lift = 0.0f;
    float drag = 0.0f;
    float fallDrag = 0.0f;
    float speedLift = 0.0f;
    float push = 0.0f;
    float pushTime = 0.0f;

    // Runtime.
    bool isLoose = false;

    // A swipe while the item is held (Stickman::Move).
    void OnSwipe(engine::Vec2 dir);
    void KnockLoose();

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    bool IsHeld() const;
    void ClampAuthoredValues();
    void IgnoreRagdoll();
    float RagdollWeight() const;

    engine::Rigidbody2D* holder = nullptr;
    Stickman* stickman = nullptr;
    engine::Vec2 pushDir;
    float pushLeft = 0.0f;  // seconds of push still to come
};
