/*
 * Applies the authored forces of a held item to the ragdoll's hand on each physics step. Start
 * limits the authored values, finds the holder and the ragdoll, and stops the item colliding with
 * the ragdoll. While IsHeld is true, FixedUpdate sums all the effects into one force; OnSwipe
 * merely records a direction and a time for it to use up. KnockLoose ends both for good, as
 * nothing here clears isLoose.
 */
#include "gameplay/FlyItemFlight.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/BodyPart.h"
#include "gameplay/Stickman.h"

namespace {

// A value outside [0, max] (or not a number) is said once and replaced by the nearest sound one.
void Clamp(float& value, float max, const char* field, const engine::GameObject& owner) {
    // Clamping alone would let a NaN through, because its comparisons are false, so non-finite
    // values become 0. With a maximum of 2, a value of 5 becomes 2 but infinity becomes 0.
    const float sound = std::isfinite(value) ? std::clamp(value, 0.0f, max) : 0.0f;
    if (sound == value) return;
    engine::LogWarning("FlyItemFlight on '" + owner.Path() + "': field " + field +
                       " must be 0 to " + std::to_string(max) + "; using " + std::to_string(sound));
    value = sound;
}

}  // namespace

void FlyItemFlight::Start() {
    ClampAuthoredValues();
    engine::GameObject* parent = GetGameObject().Parent();
    holder = parent ? parent->GetComponent<engine::Rigidbody2D>() : nullptr;
    stickman = GetGameObject().GetComponentInParent<Stickman>();
    if (!holder || !stickman)
        engine::LogWarning("FlyItemFlight on '" + GetGameObject().Path() +
                           "': not held by a ragdoll; it changes nothing");
    IgnoreRagdoll();
}

void FlyItemFlight::ClampAuthoredValues() {
    const engine::GameObject& owner = GetGameObject();
    Clamp(lift, kMaxLift, "lift", owner);
    Clamp(drag, kMaxForcePerSpeed, "drag", owner);
    Clamp(fallDrag, kMaxForcePerSpeed, "fallDrag", owner);
    Clamp(speedLift, kMaxForcePerSpeed, "speedLift", owner);
    Clamp(push, kMaxPush, "push", owner);
    Clamp(pushTime, kMaxPushTime, "pushTime", owner);
}

// The ragdoll's own colliders already ignore each other; the item joins them.
void FlyItemFlight::IgnoreRagdoll() {
    if (!stickman) return;
    // The item hangs under the ragdoll, so the second list also contains the item's own colliders;
    // the search below leaves those pairs out.
    std::vector<engine::Collider2D*> own, ragdoll;
    GetGameObject().GetComponentsInChildren(own, true);
    stickman->GetGameObject().GetComponentsInChildren(ragdoll, true);
    engine::PhysicsWorld& world = engine::PhysicsWorld::Of(GetScene());
    for (engine::Collider2D* mine : own)
        for (engine::Collider2D* other : ragdoll)
            if (std::find(own.begin(), own.end(), other) == own.end())
                world.IgnoreCollision(*mine, *other);
}

// Counts the active parts and the holder, then multiplies by the strength of gravity. At 10 kg and
// 9.81 m/s² the weight is 98.1 N, so a lift of 0.5 gives 49.05 N. The stickman must not be null,
// which IsHeld has tested for FixedUpdate.
float FlyItemFlight::RagdollWeight() const {
    float mass = holder ? holder->Mass() : 0.0f;
    for (const BodyPart* part : stickman->listBodyPart)
        if (part && part->rb && part->GetGameObject().ActiveInHierarchy()) mass += part->rb->Mass();
    const engine::Vec2 gravity = engine::PhysicsWorld::Of(GetScene()).Gravity();
    return mass * gravity.Length();
}

void FlyItemFlight::OnSwipe(engine::Vec2 dir) {
    if (isLoose || push <= 0.0f || pushTime <= 0.0f || dir.SqrLength() <= 0.0f) return;
    // A new swipe replaces the direction and restarts the full time instead of adding to what is
    // left.
    pushDir = dir.Normalized();
    pushLeft = pushTime;
}

// Still in the hand: a loss lets go of the holder without knocking the item loose.
bool FlyItemFlight::IsHeld() const {
    if (isLoose || !holder || !stickman || !stickman->hasFlyItem) return false;
    const auto* joint = holder->GetGameObject().GetComponent<engine::HingeJoint2D>();
    return joint && joint->IsEnabled();
}

void FlyItemFlight::FixedUpdate() {
    if (!IsHeld()) return;
    const engine::Vec2 velocity = holder->Velocity();
    engine::Vec2 force{0.0f, lift * RagdollWeight()};
    // Example with velocity (3, -2), drag 1, fallDrag 2 and speedLift 0.5: drag gives (-3, 2),
    // fallDrag adds 4 upward and speedLift 1.5, so 7.5 N upward come on top of the lift.
    force = force - velocity * drag;
    if (velocity.y < 0.0f) force.y -= velocity.y * fallDrag;
    force.y += std::abs(velocity.x) * speedLift;
    if (pushLeft > 0.0f) {
        force = force + pushDir * push;
        pushLeft -= GetScene().GetClock().fixedDeltaTime;
    }
    if (force.SqrLength() > 0.0f) holder->AddForce(force);
}

void FlyItemFlight::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.GetGameObject().CompareTag("TrapBreak")) KnockLoose();
}

void FlyItemFlight::KnockLoose() {
    if (isLoose) return;
    // Set before the stickman is told, so that further contacts stop at the test above.
    isLoose = true;
    pushLeft = 0.0f;
    if (stickman) stickman->KnockFlyItemLoose();
}
