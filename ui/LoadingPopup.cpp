/*
 * Fills the loading bar over a set time, then fades the popup out and tells the caller. Awake
 * makes the authored easing and duration usable before Run reads them. Run ends in one shared
 * completion step, whether or not there is a bar.
 */
#include "ui/LoadingPopup.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/UIController.h"

namespace {
constexpr float kLogoCalibrationOffset = 150.0f;
}

void LoadingPopup::Awake() {
    if (!engine::TryParseEase(animationCurve, curve)) {
        engine::LogError("LoadingPopup '" + GetGameObject().Path() + "': field animationCurve '" +
                         animationCurve + "' is no easing; using Linear");
        curve = engine::Ease::Linear;
    }
    if (duration < 0.0f) {
        engine::LogError("LoadingPopup '" + GetGameObject().Path() +
                         "': field duration is negative; using 0");
        duration = 0.0f;
    }
}

void LoadingPopup::Start() {
    if (UIController::instance)
        UIController::instance->CalibrationObject(logo, kLogoCalibrationOffset);
}

void LoadingPopup::Run(Callback<> callback) {
    engine::Ref<LoadingPopup> self(this);
    auto done = [self, callback] {
        // The popup may be gone by now, but callback runs regardless. It is called as the fade-out
        // begins, not after it, and isDone is already set.
        if (self) {
            if (self->logo) self->logo->SetActive(false);
            if (self->container) {
                engine::Ref<engine::CanvasGroup> group(self->container);
                engine::TweenManager::Main()
                    .Fade(*self->container, 0.0f, kFadeOutTime)
                    .OnComplete([group] {
                        if (group) group->GetGameObject().SetActive(false);
                    });
            }
            self->isDone = true;
        }
        callback();
    };
    // Without a bar a plain delay of the same duration keeps the timing.
    if (!slider) {
        engine::TweenManager::Main().DelayedCall(duration, done);
        return;
    }
    engine::Ref<engine::Image> bar(slider);
    engine::TweenManager::Main()
        .To([bar] { return bar ? bar->FillAmount() : 1.0f; },
            [bar](float v) {
                if (bar) bar->SetFillAmount(v);
            },
            1.0f, duration)
        .SetEase(curve)
        .SetLink(*slider)
        .OnComplete(done);
}
