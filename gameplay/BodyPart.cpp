/*
 * Turns physics contacts on one ragdoll segment into game outcomes, and carries out the motion
 * commands given to that segment. The trigger and collision callbacks sort the other object by its
 * tag, then ask GameController to check for a win or to end the level. Trap contacts go through
 * HitTrap, which also drops the joint's break force, so OnJointBreak2D may follow. The red bone
 * has a short flash and a lasting throb, and both drive the same two sprites through tweens.
 */
#include "gameplay/BodyPart.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundController.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scenerender/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/Balance.h"
#include "gameplay/GameController.h"
#include "gameplay/Level.h"
#include "gameplay/Stickman.h"
#include "gameplay/Trap.h"

namespace {

constexpr float kHideDuration = 0.2f;
constexpr float kSpriteDimDuration = 0.1f;
constexpr float kRedBoneFade = 0.25f;
constexpr float kRedBoneThrobAlpha = 0.55f;
constexpr float kRedBoneThrobTime = 0.3f;  // seconds each way
constexpr float kRestSpeed = 0.01f;

bool IsLevelOver() {
    GameController* controller = GameController::instance;
    return controller && controller->currentLevel &&
           (controller->currentLevel->isWin || controller->currentLevel->isLose);
}

void CheckWin() {
    if (GameController::instance) GameController::instance->CheckWin();
}

void Lose() {
    if (GameController::instance) GameController::instance->DOLose();
}

// The object is held through a Ref because it may be destroyed during the 0.2 s fade; the callback
// then does nothing.
void FadeAndSwitchOff(engine::SpriteRenderer& sprite, engine::GameObject& object) {
    engine::Ref<engine::GameObject> target(&object);
    engine::TweenManager::Main().Fade(sprite, 0.0f, kHideDuration).OnComplete([target] {
        if (target) target->SetActive(false);
    });
}

}  // namespace

// Takes one damping step, so a gradual stop needs repeated calls. With the header's default rates,
// a body at 3 u/s keeps half its velocity and leaves at 1.5 u/s, while one at 0.9 u/s keeps 0.8 of
// it and leaves at 0.72 u/s. Spin is scaled by the same share, chosen from the linear speed alone.
void BodyPart::StopForce(engine::Rigidbody2D& body, bool immediate, float decelerationRate,
                         float fastDecelerationRate, float maxVelocityThreshold) {
    engine::Vec2 velocity = body.Velocity();
    float speed = velocity.Length();
    if (speed > maxVelocityThreshold || immediate) {
        body.SetVelocity({});
        body.SetAngularVelocity(0.0f);
        body.Sleep();
        return;
    }
    float rate = speed > 1.0f ? fastDecelerationRate : decelerationRate;
    // Clamped so that an authored rate outside 0..1 can neither reverse the motion nor speed it
    // up: a rate of 1.2 leaves the velocity as it was, a negative one stops the body.
    float toward = std::clamp(1.0f - rate, 0.0f, 1.0f);
    velocity = engine::Vec2::Lerp(velocity, {}, toward);
    float spin = body.AngularVelocity();
    spin += (0.0f - spin) * toward;
    // Scaling by a share approaches zero without reaching it, so small remainders are cut to
    // exactly zero.
    if (velocity.Length() < kRestSpeed) velocity = {};
    if (std::fabs(spin) < kRestSpeed) spin = 0.0f;
    body.SetVelocity(velocity);
    body.SetAngularVelocity(spin);
}

// A failed search is not remembered: the field stays null and the next call looks again, so
// callers test the result.
Stickman* BodyPart::Owner() {
    // Looked up on first use: a prefab may wake its parts before the ragdoll's root.
    if (!stickman) stickman = GetGameObject().GetComponentInParent<Stickman>();
    return stickman;
}

void BodyPart::Start() {
    if (!rb) engine::LogError("BodyPart '" + GetGameObject().Name() + "': field rb is empty");
}

void BodyPart::AddForce(engine::Vec2 force) {
    if (rb) rb->AddForce(force, engine::ForceMode2D::Force);
}

void BodyPart::StopForce(bool immediate) {
    if (rb) StopForce(*rb, immediate, decelerationRate, fastDecelerationRate, maxVelocityThreshold);
}

void BodyPart::ChangeGravity(float factor) {
    if (rb) rb->SetGravityScale(factor);
}

void BodyPart::DisableBalance() {
    if (balance) balance->SetEnabled(false);
}

void BodyPart::SetKinematic() {
    if (rb) rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
}

void BodyPart::SetDynamic() {
    if (rb) rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
}

void BodyPart::SetBreakForce(float breakForce) {
    if (hingeJoint2D) hingeJoint2D->SetBreakForce(breakForce);
}

// A part whose sprite is missing or already disabled ends the call before its children are looked
// at. Direct children with a sprite get their own fade; anything deeper just goes inactive along
// with its parent.
void BodyPart::Hide() {
    if (!spriteRenderer || !spriteRenderer->IsEnabled()) return;
    FadeAndSwitchOff(*spriteRenderer, GetGameObject());
    for (engine::GameObject* child : GetGameObject().Children())
        if (auto* sprite = child->GetComponent<engine::SpriteRenderer>())
            FadeAndSwitchOff(*sprite, *child);
}

void BodyPart::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag("BoxWin")) {
        // Recorded before the check, so that a win test reading IsTriggerBoxWin already counts
        // this part.
        isTriggerBoxWin = true;
        CheckWin();
    } else if (other.CompareTag("Trap")) {
        if (IsLevelOver()) return;
        if (Stickman* owner = Owner()) owner->RandomAnimLose();
        // A trigger callback brings the other collider but no contact points, so the hit point is
        // taken as the spot on the trap nearest to this part.
        engine::Vec2 here = rb ? rb->Position() : GetTransform().Position().xy();
        HitTrap(other.GetGameObject(), other.ClosestPoint(here));
    } else if (other.CompareTag("BoxWater")) {
        if (!IsLevelOver()) Lose();
    } else if (other.CompareTag("BoxLose")) {
        if (IsLevelOver()) return;
        Lose();
        if (Stickman* owner = Owner()) owner->RandomAnimLose();
    }
}

void BodyPart::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject& other = collision.GetGameObject();
    // A collision can arrive without contact points; the part's own position then stands in for
    // one.
    engine::Vec2 point =
        collision.contactCount > 0 ? collision.points[0].point : GetTransform().Position().xy();
    if (other.CompareTag("BoxDetect")) {
        Stickman* owner = Owner();
        // The flag lives on the owner, not on the part, so while it is set the other parts land
        // without another puff, animation or sound. Grounding below does not depend on it.
        if (!ignoreEffectSmoke && owner && !owner->isPlayingSmokeDetect) {
            owner->ShowFxSmoke(&GetTransform(), point);
            owner->RandomAnimDetect();
            if (SoundController::instance)
                SoundController::instance->PlayAudioClip(SoundController::instance->detectSound);
            owner->MarkSmokeShown();
        }
        isGrounded = true;
    } else if (other.CompareTag("Trap")) {
        HitTrap(other, point);
    } else if (other.CompareTag("BoxLose")) {
        if (!IsLevelOver()) Lose();
    }
}

void BodyPart::OnCollisionExit2D(const engine::Collision2D& collision) {
    if (collision.GetGameObject().CompareTag("BoxDetect")) isGrounded = false;
}

void BodyPart::HitTrap(engine::GameObject& trap, engine::Vec2 point) {
    SetBreakForce(0.0f);
    if (Trap* behaviour = trap.GetComponentInParent<Trap>())
        behaviour->Detection(point);
    else
        engine::LogError("Please Add Trap(Script)");
    if (Stickman* owner = Owner()) {
        owner->PlaySoundTrapOnce();
        const Trap* behaviour = trap.GetComponentInParent<Trap>();
        owner->ShowTrapHit(behaviour ? behaviour->hitEffect : engine::AssetPath{});
    }
    // Several parts may hit traps in the same moment. DOLose returns early once the level is
    // decided, so together they count as one loss.
    Lose();
}

void BodyPart::OnJointBreak2D(engine::Joint2D& /*joint*/) {
    // After a trap hit the bones already show for good; a flash would switch them off again.
    const Stickman* owner = Owner();
    if (redBone && !(owner && owner->isShowingTrapHit)) FlashRedBone();
}

void BodyPart::HoldRedBone() {
    if (!redBone) return;
    auto& tweens = engine::TweenManager::Main();
    // A flash still in progress has to go first: its callbacks would fade the bone out and switch
    // its object off in the middle of the throb.
    tweens.KillTweensOf(static_cast<engine::IAlpha*>(redBone));
    redBone->SetColor(engine::kWhite);
    redBone->GetGameObject().SetActive(true);
    if (spriteRenderer) {
        tweens.KillTweensOf(static_cast<engine::IAlpha*>(spriteRenderer));
        spriteRenderer->SetColor(spriteRenderer->GetColor().WithAlpha(0.0f));
    }
    // A loop count of -1 repeats without end: alpha swings between 1 and 0.55, taking 0.6 s for a
    // full cycle.
    tweens.Fade(*redBone, kRedBoneThrobAlpha, kRedBoneThrobTime)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

// Runs in two stages of 0.25 s: the bone fades in while the part's sprite dims, then the two swap
// back. redBone must not be null here; OnJointBreak2D tests it before calling.
void BodyPart::FlashRedBone() {
    auto& tweens = engine::TweenManager::Main();
    redBone->SetColor(engine::kWhite.WithAlpha(0.0f));
    redBone->GetGameObject().SetActive(true);
    if (spriteRenderer) tweens.Fade(*spriteRenderer, 0.0f, kSpriteDimDuration);
    engine::Ref<BodyPart> self(this);
    tweens.Fade(*redBone, 1.0f, kRedBoneFade).OnComplete([self] {
        if (!self || !self->redBone) return;
        auto& later = engine::TweenManager::Main();
        if (self->spriteRenderer) later.Fade(*self->spriteRenderer, 1.0f, kRedBoneFade);
        // The last step needs nothing but the bone's object, so it holds a Ref to that alone and
        // can still switch the bone off if the part has gone.
        engine::Ref<engine::GameObject> bone(&self->redBone->GetGameObject());
        later.Fade(*self->redBone, 0.0f, kRedBoneFade).OnComplete([bone] {
            if (bone) bone->SetActive(false);
        });
    });
}
