/*
 * One endless routine, started once, alternates playing and pause-toggling a tween.
 */
#include "gameplay/BoxMove46.h"

#include "gameplay/TweenAnimation.h"

namespace {
constexpr double kRunSeconds = 3.0;
constexpr double kHoldSeconds = 3.0;
}  // namespace

void BoxMove46::Start() {
    StartRoutine(Cycle());
}

engine::Routine BoxMove46::Cycle() {
    for (;;) {
        if (TweenAnimation* tween = box.Get()) tween->DOPlay();
        co_await engine::Wait(kRunSeconds);
        // Looked up again after the wait, because the tween may have gone meanwhile.
        if (TweenAnimation* tween = box.Get()) tween->DOTogglePause();
        co_await engine::Wait(kHoldSeconds);
    }
}
