/*
 * Shows an animation object for one eruption per pass. Cycle switches it on and starts the
 * animation, and a completion listener switches it off again.
 */
#include "gameplay/TrapWater88.h"

#include "engine/anim/TrackEntry.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scenerender/SkeletonAnimation.h"
#include "gameplay/TrapAnimation.h"

namespace {
constexpr double kCycleSeconds = 7.3;
}  // namespace

void TrapWater88::Start() {
    if (!anim)
        engine::LogError("TrapWater88 on '" + GetGameObject().Name() + "': field anim is empty");
    StartRoutine(Cycle());
}

engine::Routine TrapWater88::Cycle() {
    for (;;) {
        if (engine::SkeletonAnimation* a = anim.Get()) {
            // The previous pass left the object switched off, so it is activated before its
            // animation is set.
            a->GetGameObject().SetActive(true);
            a->SetAnimation(0, "water-1", false);
            TrapAnimation::PlaySound(audioClip);
            TrapAnimation::OnNextCompletion(*a, [target = anim](engine::TrackEntry& entry) {
                // Another animation's completion must not hide the object, hence the check by
                // name.
                if (entry.AnimationName() != "water-1") return;
                if (engine::SkeletonAnimation* s = target.Get())
                    s->GetGameObject().SetActive(false);
            });
        }
        co_await engine::Wait(kCycleSeconds);
    }
}
