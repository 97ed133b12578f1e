/*
 * Switches a lethal object on and off together with an animation, in an endless routine begun
 * after an authored delay. Start only reports empty fields and books the delay. Cycle looks its
 * references up again at each step, so an empty one skips its own part and the timing goes on.
 */
#include "gameplay/TrapElectric.h"

#include "core/TaskUtil.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scenerender/SkeletonAnimation.h"
#include "gameplay/TrapAnimation.h"

namespace {
constexpr double kOnSeconds = 3.0;
constexpr double kOffSeconds = 3.0;
}  // namespace

void TrapElectric::Start() {
    const std::string user = "TrapElectric on '" + GetGameObject().Name() + "'";
    if (!anim) engine::LogError(user + ": field anim is empty");
    if (!boxElectric) engine::LogError(user + ": field boxElectric is empty");
    engine::Ref<TrapElectric> self(this);
    // With delayStart 1.5 the box is on from about 1.5 s to 4.5 s, off until 7.5 s, then on again.
    TaskUtil::Delay(delayStart, [self] {
        // The delay belongs to no object: the trap may be gone or switched off by now.
        TrapElectric* trap = self.Get();
        if (trap && trap->IsActiveAndEnabled()) trap->StartRoutine(trap->Cycle());
    });
}

engine::Routine TrapElectric::Cycle() {
    for (;;) {
        if (engine::SkeletonAnimation* a = anim.Get()) a->SetAnimation(0, "animation", false);
        TrapAnimation::PlaySound(audioClip);
        if (engine::GameObject* box = boxElectric.Get()) box->SetActive(true);
        co_await engine::Wait(kOnSeconds);
        if (engine::SkeletonAnimation* a = anim.Get()) a->SetAnimation(0, "empty", false);
        if (engine::GameObject* box = boxElectric.Get()) box->SetActive(false);
        co_await engine::Wait(kOffSeconds);
    }
}
