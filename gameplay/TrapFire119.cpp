/*
 * Alternates a burning and a resting phase in one endless routine, changing the animation and the
 * lethal object together at the start of each.
 */
#include "gameplay/TrapFire119.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scenerender/SkeletonAnimation.h"
#include "gameplay/TrapAnimation.h"

namespace {
constexpr double kBurnSeconds = 3.0;
constexpr double kRestSeconds = 4.0;
}  // namespace

void TrapFire119::Start() {
    const std::string user = "TrapFire119 on '" + GetGameObject().Name() + "'";
    // Empty fields are only reported: the routine still starts and skips whatever is missing.
    if (!anim) engine::LogError(user + ": field anim is empty");
    if (!boxFire) engine::LogError(user + ": field boxFire is empty");
    StartRoutine(Cycle());
}

engine::Routine TrapFire119::Cycle() {
    for (;;) {
        if (engine::SkeletonAnimation* a = anim.Get()) a->SetAnimation(0, "fire-on", false);
        TrapAnimation::PlaySound(audioClip);
        if (engine::GameObject* box = boxFire.Get()) box->SetActive(true);
        // This wait alone decides how long the box stays on, whatever the length of "fire-on".
        co_await engine::Wait(kBurnSeconds);
        if (engine::SkeletonAnimation* a = anim.Get()) a->SetAnimation(0, "fire-off", false);
        if (engine::GameObject* box = boxFire.Get()) box->SetActive(false);
        co_await engine::Wait(kRestSeconds);
    }
}
