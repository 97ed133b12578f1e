#pragma once
// The ragdoll as a whole: turns a swipe into forces on the body and the legs, slows its gravity
// while the finger is down, holds a fly item in the right hand, tells whether its body and both
// legs reached the goal, and plays the head animations (idle, detect, lose).

#include <string>
#include <vector>

#include "engine/assets/AssetPath.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {
class Rigidbody2D;
class HingeJoint2D;
class SkeletonAnimation;
class TrackEntry;
class Transform;
}  // namespace engine
class BodyPart;

class Stickman : public engine::Component {
public:
    // Authored.
    engine::SkeletonAnimation* head = nullptr;
    bool isMale = true;
    BodyPart* body = nullptr;
    BodyPart* rightLeg = nullptr;
    BodyPart* leftLeg = nullptr;
    float force = 2.0f;     // swipe force factor
    float legWait = 0.25f;  // seconds between the pushes on body, left leg and right leg
    std::vector<BodyPart*> listBodyPart;
    bool isLocked = false;  // held in place until the first swipe
    engine::AssetPath fxSmokeTemplate;
    std::vector<std::string> randomHeadAnim;
    std::vector<std::string> randomHeadAnimLose;
    std::vector<std::string> randomHeadAnimDetect;
    engine::Rigidbody2D* itemFlyRoot = nullptr;  // its object stays off until a fly item is held
    engine::Ref<engine::HingeJoint2D> rightArm;  // empty once a trap tore the arm off
    float decelerationRate = 0.8f;
    float fastDecelerationRate = 0.5f;
    float maxVelocityThreshold = 530.0f;

    // Runtime.
    bool isPlayingAnimDetect = false;
    bool isPlayingSmokeDetect = false;
    bool isPlayingSoundTrap = false;
    bool hasFlyItem = false;
    bool isCallLose = false;
    bool isShowingTrapHit = false;

    void Move(engine::Vec2 dir);
    void ChangeGravity(float factor);
    void StopMove();
    void StopForce(engine::Rigidbody2D* target, bool immediate);
    void Freeze();
    void Release();
    bool IsWin() const;
    bool IsGrounded() const;
    void Hide();
    void DisableBalance();
    void ActiveFlyItem();
    void DisableFlyItem();
    // A breaking trap took the fly item: it falls away and swipes move the ragdoll itself again.
    void KnockFlyItemLoose();
    void RandomAnimIdle();
    void RandomAnimLose();
    void RandomAnimDetect();
    void CompleteAnimDetect(engine::TrackEntry* entry);
    void ShowFxSmoke(engine::Transform* parent, engine::Vec2 position);

    // Plays the trap voice the first time any part of this ragdoll hits a trap.
    void PlaySoundTrapOnce();
    // A trap hit must read as a loss on the ragdoll itself, at once and until the level reloads,
    // even if it then comes to rest in the goal: every part shows its red bones, throbbing, and
    // the trap's effect (a burn, a shock) flickers over the body. Once per ragdoll.
    void ShowTrapHit(const engine::AssetPath& effect);
    // Marks a ground smoke as shown and clears the mark 1.5 s later.
    void MarkSmokeShown();

    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    engine::Routine MoveRoutine(engine::Vec2 dir);

    int detectListenerId = 0;
};
