/*
 * Turns a click on the neighbouring Button into a timed press. Awake attaches the listener,
 * ButtonClick plays the two-step scale tween, and the tween's completion invokes the callback.
 * isAnimRun ties them together: it is raised at the click and lowered at completion or in
 * OnDisable.
 */
#include "ui/BaseButton.h"

#include "audio/SoundController.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"

void BaseButton::Awake() {
    if (percentScale <= 0.0f) {
        engine::LogError("BaseButton '" + GetGameObject().Path() +
                         "': field percentScale must be above 0; using 110");
        percentScale = 110.0f;
    }
    // A nonzero id means the listener is already attached, so a repeated Awake adds no second one.
    if (clickListener) return;
    auto* button = GetGameObject().GetComponent<engine::Button>();
    if (!button) {
        engine::LogError("BaseButton '" + GetGameObject().Path() +
                         "': no Button to take the press");
        return;
    }
    engine::Ref<BaseButton> self(this);
    clickListener = button->OnClick().AddListener([self] {
        if (self) self->ButtonClick();
    });
}

void BaseButton::OnDisable() {
    // A button switched off mid-press would otherwise stay grown and refuse every later press.
    if (!isAnimRun) return;
    engine::TweenManager::Main().KillTweensOf(this);
    isAnimRun = false;
}

void BaseButton::ButtonClick() {
    if (isAnimRun) return;
    if (isSound && SoundController::instance)
        SoundController::instance->PlayAudioClip(SoundController::instance->mainButton);
    isAnimRun = true;
    engine::Transform& transform = GetTransform();
    const engine::Vec2 rest = transform.LocalScale();
    // At 110 the factor is 1.1, so a resting scale of 2 grows to 2.2 and returns to 2.
    const float factor = percentScale / 100.0f;
    engine::Ref<BaseButton> self(this);
    auto& tweens = engine::TweenManager::Main();
    engine::Sequence press = tweens.CreateSequence();
    press.Append(tweens.Scale(transform, rest * factor, kPressStepTime))
        .Append(tweens.Scale(transform, rest, kPressStepTime));
    // Real time: buttons still answer while game time is stopped under the pause popup.
    press.SetTarget(this).SetLink(*this).SetUnscaled().OnComplete([self] {
        if (!self) return;
        // Lowered before the callback runs, so a listener that presses this button again is not
        // refused.
        self->isAnimRun = false;
        self->completedAnimCallback.Invoke();
    });
}
