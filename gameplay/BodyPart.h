#pragma once
// One segment of the ragdoll: a rigid body with a sprite, hinged to its parent part. Reacts to
// the goal, traps, water, losing zones and the ground, tears off when its joint breaks, and damps
// or stops its own motion.

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {
class Rigidbody2D;
class HingeJoint2D;
class SpriteRenderer;
class GameObject;
}  // namespace engine
class Balance;
class Stickman;

class BodyPart : public engine::Component {
public:
    // Authored.
    engine::Rigidbody2D* rb = nullptr;
    // Joint to the parent part; may be absent, and goes empty once the joint breaks.
    engine::Ref<engine::HingeJoint2D> hingeJoint2D;
    engine::SpriteRenderer* spriteRenderer = nullptr;
    Balance* balance = nullptr;                 // may be absent
    engine::SpriteRenderer* redBone = nullptr;  // flashed when the joint breaks; may be absent
    float decelerationRate = 0.8f;              // kept per damping step below 1 u/s
    float fastDecelerationRate = 0.5f;          // kept per damping step above 1 u/s
    float maxVelocityThreshold = 530.0f;        // u/s; faster parts stop dead
    bool ignoreEffectSmoke = false;

    // Runtime.
    bool isTriggerBoxWin = false;
    bool isGrounded = false;

    // The damping step shared by every part, the ragdoll's own bodies and held items.
    static void StopForce(engine::Rigidbody2D& body, bool immediate, float decelerationRate,
                          float fastDecelerationRate, float maxVelocityThreshold);

    void AddForce(engine::Vec2 force);
    void StopForce(bool immediate);
    void ChangeGravity(float factor);
    void DisableBalance();
    void SetKinematic();
    void SetDynamic();
    void SetBreakForce(float breakForce);
    void Hide();
    bool IsTriggerBoxWin() const { return isTriggerBoxWin; }

    // The ragdoll this part belongs to: the nearest Stickman on this object or its parents.
    Stickman* Owner();
    // Shows the red bone in place of the part's picture, throbbing, until the level reloads.
    void HoldRedBone();

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;
    void OnJointBreak2D(engine::Joint2D& joint) override;
    bool WantsUpdates() const override { return false; }

private:
    void HitTrap(engine::GameObject& trap, engine::Vec2 point);
    void FlashRedBone();

    Stickman* stickman = nullptr;
};
