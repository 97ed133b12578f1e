/*
 * Repeats a one-shot burst with its sound and lets a completion listener start the idle loop. An
 * empty anim skips burst and sound alike, while the routine keeps its time.
 */
#include "gameplay/TrapFire.h"

#include "engine/anim/TrackEntry.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scenerender/SkeletonAnimation.h"
#include "gameplay/TrapAnimation.h"

namespace {
constexpr double kCycleSeconds = 7.2;
}  // namespace

void TrapFire::Start() {
    if (!anim)
        engine::LogError("TrapFire on '" + GetGameObject().Name() + "': field anim is empty");
    StartRoutine(Cycle());
}

engine::Routine TrapFire::Cycle() {
    for (;;) {
        if (engine::SkeletonAnimation* a = anim.Get()) {
            a->SetAnimation(0, "fire-on", false);
            TrapAnimation::PlaySound(audioClip);
            // The callback runs later, so it holds a Ref and looks the animation up again before
            // using it.
            TrapAnimation::OnNextCompletion(*a, [target = anim](engine::TrackEntry& entry) {
                if (entry.AnimationName() != "fire-on") return;
                if (engine::SkeletonAnimation* s = target.Get())
                    s->SetAnimation(0, "fire-off", true);
            });
        }
        co_await engine::Wait(kCycleSeconds);
    }
}
