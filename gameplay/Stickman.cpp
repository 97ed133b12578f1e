/*
 * Drives a ragdoll made of separate body parts: pushes them on a swipe, stops and hides them
 * together, carries a fly item and switches the head's animations. Move releases a locked body and
 * starts a routine that pushes either the item's rigid body or the torso and then the legs. Most
 * whole-body calls loop over listBodyPart and skip null entries. Boolean flags make one-time
 * reactions run once and keep the detect animation and the smoke from overlapping themselves.
 * Callbacks that may fire later hold a Ref and test it, since the ragdoll can be gone by then.
 */
#include "gameplay/Stickman.h"

#include <memory>
#include <utility>

#include "audio/SoundController.h"
#include "core/TaskUtil.h"
#include "engine/anim/TrackEntry.h"
#include "engine/assets/Prefab.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scenerender/ParticleSystem.h"
#include "engine/scenerender/SkeletonAnimation.h"
#include "engine/scenerender/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/BodyPart.h"
#include "gameplay/FlyItemFlight.h"
#include "gameplay/GameController.h"
#include "gameplay/Level.h"

namespace {

// The trap's effect over the body: about the torso's height and a little wider, in world units.
constexpr engine::Vec2 kTrapHitEffectSize{0.9f, 1.1f};
constexpr float kTrapHitFlickerAlpha = 0.45f;
// One fade down and back therefore takes 0.24 s.
constexpr float kTrapHitFlickerTime = 0.12f;  // seconds each way

// Multiplies the normal swipe force: with the default force of 2, a swipe vector is scaled by 5
// for the item and by 2 for the body.
constexpr float kFlyItemForceScale = 2.5f;
constexpr float kJumpEffectDrop = 0.45f;
constexpr float kSmokeCooldown = 1.5f;
constexpr float kSmokeLifetime = 2.0f;  // the puff's particles are gone by then
constexpr float kHideDuration = 0.2f;

// Returns a pointer into the caller's vector, valid only while that vector is unchanged, or null
// when there is nothing to choose. The size is the upper bound, so the code relies on Range
// leaving that value out.
const std::string* PickName(const std::vector<std::string>& names) {
    if (names.empty()) return nullptr;
    return &names[engine::Random::Shared().Range(0, static_cast<int>(names.size()))];
}

// Without a controller or a current level this counts as not won.
bool IsLevelWon() {
    GameController* controller = GameController::instance;
    return controller && controller->currentLevel && controller->currentLevel->isWin;
}

}  // namespace

void Stickman::Start() {
    if (!body) engine::LogError("Stickman '" + GetGameObject().Name() + "': field body is empty");
    // Only the body is made kinematic; the other parts hang from it. StopMove then damps whatever
    // motion the parts have.
    if (isLocked && body) {
        body->SetKinematic();
        StopMove();
    }
    RandomAnimIdle();
}

// The first swipe ends the lock for good: nothing in this class sets isLocked again.
void Stickman::Move(engine::Vec2 dir) {
    if (isLocked) {
        if (body) body->SetDynamic();
        isLocked = false;
    }
    StartRoutine(MoveRoutine(dir));
}

// With the default legWait of 0.25, the body is pushed at once, the left leg after 0.25 s and the
// right leg after 0.5 s, each by dir times force. The parts are stopped first so the old motion
// does not add to the new push. While a fly item is held, only the item is pushed.
engine::Routine Stickman::MoveRoutine(engine::Vec2 dir) {
    // The effect belongs to a jump made in mid-air, so any grounded part suppresses it.
    if (!IsGrounded() && body && body->rb && GameController::instance)
        GameController::instance->PlayEffectJump(body->rb->Position() -
                                                 engine::Vec2{0.0f, kJumpEffectDrop});
    if (hasFlyItem && itemFlyRoot) {
        StopForce(itemFlyRoot, true);
        for (BodyPart* part : listBodyPart)
            if (part) part->StopForce(true);
        itemFlyRoot->AddForce(dir * (force * kFlyItemForceScale));
        if (auto* item = itemFlyRoot->GetGameObject().GetComponentInChildren<FlyItemFlight>())
            item->OnSwipe(dir);
        engine::Transform& holder = itemFlyRoot->GetTransform();
        engine::Vec2 scale = holder.LocalScale();
        // Mirrors the item to face the swipe. The x scale is overwritten with 1 or -1, so an
        // authored width other than 1 would be lost; a purely vertical swipe faces right.
        holder.SetLocalScale(engine::Vec2{dir.x < 0.0f ? -1.0f : 1.0f, scale.y});
        co_await engine::Wait(legWait);
        co_return;
    }
    for (BodyPart* part : listBodyPart)
        if (part) part->StopForce(true);
    if (body) body->AddForce(dir * force);
    co_await engine::Wait(legWait);
    if (leftLeg) leftLeg->AddForce(dir * force);
    co_await engine::Wait(legWait);
    if (rightLeg) rightLeg->AddForce(dir * force);
}

void Stickman::ChangeGravity(float factor) {
    for (BodyPart* part : listBodyPart)
        if (part) part->ChangeGravity(factor);
}

void Stickman::StopMove() {
    for (BodyPart* part : listBodyPart)
        if (part) part->StopForce(false);
}

// Applies this ragdoll's own rates to a rigid body that is not a BodyPart, such as the fly item's.
void Stickman::StopForce(engine::Rigidbody2D* target, bool immediate) {
    if (target)
        BodyPart::StopForce(*target, immediate, decelerationRate, fastDecelerationRate,
                            maxVelocityThreshold);
}

void Stickman::Freeze() {
    if (body) body->SetKinematic();
}

void Stickman::Release() {
    // One still held for its first swipe stays held: letting it go would drop it off its start.
    if (body && !isLocked) body->SetDynamic();
}

bool Stickman::IsWin() const {
    return body && leftLeg && rightLeg && body->IsTriggerBoxWin() && leftLeg->IsTriggerBoxWin() &&
           rightLeg->IsTriggerBoxWin();
}

bool Stickman::IsGrounded() const {
    for (const BodyPart* part : listBodyPart)
        if (part && part->isGrounded) return true;
    return false;
}

void Stickman::Hide() {
    for (BodyPart* part : listBodyPart)
        if (part) part->Hide();
    if (itemFlyRoot) itemFlyRoot->GetGameObject().SetActive(false);
    if (!head) return;
    // Taken now as a Ref, because the callback runs only when the fade ends and the object may
    // have been destroyed meanwhile.
    engine::Ref<engine::GameObject> headParent(head->GetGameObject().Parent());
    TaskUtil::FadeSkeletonAnimation(this, head, kHideDuration, false, [headParent] {
        if (headParent) headParent->SetActive(false);
    });
}

void Stickman::DisableBalance() {
    for (BodyPart* part : listBodyPart)
        if (part) part->DisableBalance();
}

void Stickman::ActiveFlyItem() {
    if (itemFlyRoot) {
        // The holder stayed where the ragdoll was built; bring it to the hand before its joint
        // is made, or the joint would yank hand and item together across the gap.
        auto* holder = itemFlyRoot->GetGameObject().GetComponent<engine::HingeJoint2D>();
        // A joint that configures its connected anchor by itself has no fixed hand point to aim
        // for, so the holder is then left where it is.
        if (holder && holder->ConnectedBody() && !holder->AutoConfigureConnectedAnchor()) {
            engine::Vec2 hand =
                holder->ConnectedBody()->GetTransform().TransformPoint(holder->ConnectedAnchor());
            // The anchor's world offset from the holder's origin. With the hand at (2, 3) and an
            // offset of (0.5, 0), the holder moves to (1.5, 3) and its anchor lands on the hand.
            engine::Vec2 offset = itemFlyRoot->GetTransform().TransformPoint(holder->Anchor()) -
                                  itemFlyRoot->GetTransform().Position().xy();
            itemFlyRoot->GetTransform().SetPosition(hand - offset);
        }
        itemFlyRoot->GetGameObject().SetActive(true);
    }
    hasFlyItem = true;
    if (rightArm) rightArm->SetUseLimits(false);
}

// Only lets go of the item: hasFlyItem stays set, so swipes still push the item. KnockFlyItemLoose
// also clears the flag.
void Stickman::DisableFlyItem() {
    if (!hasFlyItem || !itemFlyRoot) return;
    if (auto* holder = itemFlyRoot->GetGameObject().GetComponent<engine::HingeJoint2D>())
        holder->SetEnabled(false);
}

void Stickman::KnockFlyItemLoose() {
    // Must come before the flag is cleared, because DisableFlyItem returns early once hasFlyItem
    // is false.
    DisableFlyItem();
    hasFlyItem = false;
}

void Stickman::RandomAnimIdle() {
    const std::string* name = PickName(randomHeadAnim);
    if (head && name) head->SetAnimation(0, *name, true);
}

// The flag is never reset in this class, so the first choice stays for the life of the ragdoll.
void Stickman::RandomAnimLose() {
    if (isCallLose) return;
    isCallLose = true;
    const std::string* name = PickName(randomHeadAnimLose);
    if (head && name) head->SetAnimation(0, *name, true);
}

// Plays once without looping and then returns to idle. It is skipped after a win, in the air, or
// while an earlier one still runs.
void Stickman::RandomAnimDetect() {
    if (IsLevelWon() || !IsGrounded() || isPlayingAnimDetect || !head) return;
    const std::string* name = PickName(randomHeadAnimDetect);
    if (!name) return;
    std::shared_ptr<engine::TrackEntry> entry = head->SetAnimation(0, *name, false);
    isPlayingAnimDetect = true;
    // Only this entry's completion counts: the idle loop it replaced may still report.
    engine::Ref<Stickman> self(this);
    const engine::TrackEntry* detect = entry.get();
    // An id of 0 means no listener is attached; an old one is dropped so that listeners do not
    // pile up on the head.
    if (detectListenerId) head->RemoveListener(detectListenerId);
    engine::AnimationListener listener;
    listener.OnComplete = [self, detect](engine::TrackEntry& done) {
        if (self && &done == detect) self->CompleteAnimDetect(&done);
    };
    detectListenerId = head->AddListener(std::move(listener));
}

void Stickman::CompleteAnimDetect(engine::TrackEntry* /*entry*/) {
    RandomAnimIdle();
    isPlayingAnimDetect = false;
    if (head && detectListenerId) head->RemoveListener(detectListenerId);
    detectListenerId = 0;
}

// The position is in world space even under a parent, since it is set after the smoke has been
// attached.
void Stickman::ShowFxSmoke(engine::Transform* parent, engine::Vec2 position) {
    if (fxSmokeTemplate.IsEmpty()) return;
    auto asset = engine::Prefab::Load(fxSmokeTemplate.path);
    if (!asset) return;
    engine::Scene& scene = GetScene();
    engine::GameObject* smoke =
        engine::Prefab::Instantiate(asset, scene, parent ? &parent->GetGameObject() : nullptr);
    if (!smoke) return;
    smoke->GetTransform().SetPosition(engine::Vec3{position.x, position.y, 0.0f});
    if (auto* particles = smoke->GetComponentInChildren<engine::ParticleSystem>())
        particles->Play(true);
    scene.Destroy(smoke, kSmokeLifetime);
}

void Stickman::PlaySoundTrapOnce() {
    if (isPlayingSoundTrap) return;
    isPlayingSoundTrap = true;
    if (SoundController::instance) SoundController::instance->PlaySoundTrap(isMale);
}

void Stickman::ShowTrapHit(const engine::AssetPath& effect) {
    if (isShowingTrapHit) return;
    isShowingTrapHit = true;
    for (BodyPart* part : listBodyPart)
        if (part) part->HoldRedBone();
    // The red bones are already showing by now, so a trap without an effect picture still marks
    // the hit.
    if (effect.path.empty() || !body) return;
    engine::GameObject* look = GetScene().CreateObject("TrapHitEffect", &body->GetGameObject());
    auto* sprite = look->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
        .sprite = effect, .size = kTrapHitEffectSize, .sorting = {.layer = 0, .order = 9}});
    engine::TweenManager::Main()
        .Fade(*sprite, kTrapHitFlickerAlpha, kTrapHitFlickerTime)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void Stickman::MarkSmokeShown() {
    isPlayingSmokeDetect = true;
    // The delay can outlast the ragdoll, so the flag is cleared only if the Ref still points at
    // it.
    engine::Ref<Stickman> self(this);
    TaskUtil::Delay(kSmokeCooldown, [self] {
        if (self) self->isPlayingSmokeDetect = false;
    });
}
