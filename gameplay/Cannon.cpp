/*
 * Turns a trigger contact into one delayed shot. The trigger stores the aim point and starts the
 * attack animation; the animation's event later calls Fire, which reads that point and pushes the
 * ball. Without a skeleton animation no event arrives, so no shot follows.
 */
#include "gameplay/Cannon.h"

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/TrackEntry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scenerender/SkeletonAnimation.h"
#include "engine/scenerender/SpriteRenderer.h"
#include "gameplay/TrapAnimation.h"

namespace {

constexpr float kShotForce = 60000.0f;  // N, for one physics step
constexpr float kUpwardBoost = 1.5f;
constexpr float kDownwardFactor = -0.75f;
// Shorter than this the aim has no direction.
constexpr float kMinAimDistance = 1e-5f;

}  // namespace

engine::Vec2 Cannon::ShotForce(engine::Vec3 direction) {
    // Both factors give an upward push, since a negative y times a negative factor is positive.
    // Direction (0.6, -0.8) gives y = -0.8 * -0.75 = 0.6, so the force is (36000, 36000).
    const float k = direction.y >= 0.0f ? kUpwardBoost : kDownwardFactor;
    return {direction.x * kShotForce, direction.y * k * kShotForce};
}

void Cannon::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.CompareTag("Player") || isDetected) return;
    // Set before anything else and not cleared here, so further colliders neither restart the
    // animation nor move the aim point.
    isDetected = true;
    if (engine::SkeletonAnimation* a = anim.Get()) {
        a->SetAnimation(0, "atk", false);
        engine::Ref<Cannon> self(this);
        TrapAnimation::OnNextEvent(
            *a, [self](engine::TrackEntry& entry, const engine::AnimationEvent& event) {
                if (entry.AnimationName() != "atk" || event.Name != "bullet-out") return;
                if (Cannon* cannon = self.Get()) cannon->Fire();
            });
        TrapAnimation::OnNextCompletion(*a, [target = anim](engine::TrackEntry& entry) {
            // Another animation may have completed instead, and then "idle" must not replace it.
            if (entry.AnimationName() != "atk") return;
            if (engine::SkeletonAnimation* s = target.Get()) s->SetAnimation(0, "idle", true);
        });
    }
    const engine::Vec2 point = other.ClosestPoint(GetTransform().Position().xy());
    target = engine::Vec3{point, 0.0f};
}

void Cannon::Fire() {
    engine::Rigidbody2D* body = bullet.Get();
    if (!body) return;
    engine::GameObject& ball = body->GetGameObject();
    if (auto* sprite = ball.GetComponentInChildren<engine::SpriteRenderer>(true))
        sprite->SetEnabled(true);
    // Must come before AddForce, because forces do not move a kinematic body.
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    const engine::Vec3 offset = target - ball.GetTransform().Position();
    const float distance = offset.Length();
    // A ball already at the aim point gets a zero direction and so no push, which avoids dividing
    // by a near-zero distance.
    const engine::Vec3 direction =
        distance > kMinAimDistance ? offset * (1.0f / distance) : engine::Vec3{};
    body->AddForce(ShotForce(direction), engine::ForceMode2D::Force);
}
