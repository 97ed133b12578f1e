/*
 * Repeats a one-shot breath with its roar in an endless routine. Cycle only keeps the time: the
 * change to the idle loop is made by a completion listener that it registers on each pass, so the
 * breath's length is not coded here.
 */
#include "gameplay/TrapDragon.h"

#include "audio/SoundController.h"
#include "engine/anim/TrackEntry.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scenerender/SkeletonAnimation.h"
#include "gameplay/TrapAnimation.h"

namespace {
constexpr double kCycleSeconds = 7.2;
}  // namespace

void TrapDragon::Start() {
    if (!anim)
        engine::LogError("TrapDragon on '" + GetGameObject().Name() + "': field anim is empty");
    if (audioClip.IsEmpty())
        engine::LogWarning("TrapDragon on '" + GetGameObject().Name() +
                           "': field audioClip is empty");
    StartRoutine(Cycle());
}

engine::Routine TrapDragon::Cycle() {
    for (;;) {
        if (engine::SkeletonAnimation* a = anim.Get()) {
            a->SetAnimation(0, "fire-on", false);
            // Unlike the burner, the dragon always roars.
            if (SoundController::instance) SoundController::instance->PlayAudioClip(audioClip);
            // Captures a copy of the Ref, so the callback can tell whether the animation still
            // exists when it runs.
            TrapAnimation::OnNextCompletion(*a, [target = anim](engine::TrackEntry& entry) {
                // Whichever animation completes next calls this, so the name is checked first.
                if (entry.AnimationName() != "fire-on") return;
                if (engine::SkeletonAnimation* s = target.Get())
                    s->SetAnimation(0, "fire-off", true);
            });
        }
        co_await engine::Wait(kCycleSeconds);
    }
}
