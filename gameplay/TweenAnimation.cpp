/*
 * Builds one tween from the authored fields and passes play, pause, restart and kill calls on to
 * it. Create runs only while no tween is active, from Start, DOPlay or DORestart, and reads the
 * fields as they are then; later changes to them do not reach a tween already made.
 */
#include "gameplay/TweenAnimation.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"

void TweenAnimation::Create() {
    engine::Transform& transform = GetTransform();
    engine::TweenManager& tweens = engine::TweenManager::Of(GetScene());
    float seconds = duration;
    // The negated test also catches NaN, which would slip through a check for seconds <= 0.
    if (!(seconds > 0.0f)) {
        engine::LogWarning("TweenAnimation on '" + GetGameObject().Name() +
                           "': duration must be above 0, using 1");
        seconds = 1.0f;
    }
    switch (animationType) {
        case TweenAnimationType::Move:
            tween = tweens.Move(transform, endValue, seconds);
            break;
        case TweenAnimationType::LocalMove:
            tween = tweens.MoveLocal(transform, endValue, seconds);
            break;
        case TweenAnimationType::Rotate:
            tween = tweens.Rotate(transform, endValue.z, seconds);
            break;
        case TweenAnimationType::LocalRotate:
            tween = tweens.RotateLocal(transform, endValue.z, seconds);
            break;
        case TweenAnimationType::Scale:
            tween = tweens.Scale(transform, endValue.xy(), seconds);
            break;
    }
    engine::Ease curve = engine::kDefaultEase;
    if (!engine::TryParseEase(ease, curve))
        engine::LogWarning("TweenAnimation on '" + GetGameObject().Name() + "': unknown ease '" +
                           ease + "', using OutQuad");
    tween.SetEase(curve).SetDelay(delay).SetLoops(loops, loopType).SetRelative(isRelative);
    // Keeps the completed tween, so that DORestart can replay it without another Create.
    tween.SetAutoKill(false);
}

void TweenAnimation::DOPlay() {
    if (!tween.IsActive()) {
        // No Play is needed after this, as a new tween runs by itself.
        Create();
        return;
    }
    tween.Play();
}

void TweenAnimation::DOPause() {
    tween.Pause();
}

void TweenAnimation::DOTogglePause() {
    tween.TogglePause();
}

void TweenAnimation::DORestart() {
    if (!tween.IsActive()) Create();
    tween.Restart();
}

void TweenAnimation::DOKill() {
    tween.Kill();
}

void TweenAnimation::Start() {
    // A tween made by an earlier DOPlay is left as it is.
    if (autoPlay && !tween.IsActive()) Create();
}

void TweenAnimation::OnDestroy() {
    tween.Kill();
}
