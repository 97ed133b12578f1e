/*
 * Small helpers shared by the daily views: button state, sounds and music, the menu badge, the
 * check timer, and opening a popup with a delayed close button. They hold no state of their own
 * and mostly do nothing when the UI, the sound controller or the object is absent.
 */
#include "meta/DailyViews.h"

#include "audio/SoundController.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "ui/BasePopup.h"
#include "ui/UIController.h"

void SetInteractable(engine::GameObject* object, bool isInteractable) {
    if (!object) return;
    if (auto* button = object->GetComponent<engine::Button>())
        button->SetInteractable(isInteractable);
}

// Takes a pointer to member, so callers can name a clip without first checking that the sound
// controller exists.
void PlayClip(engine::AssetPath SoundController::*clip) {
    if (SoundController* sound = SoundController::instance) sound->PlayAudioClip(sound->*clip);
}

// Returns null after logging a warning when the menu, the path or the object is missing, so
// callers must accept a null badge.
engine::GameObject* FindMenuBadge(std::string_view path, std::string_view owner) {
    engine::GameObject* menu = UI() ? UI()->FindView("MainMenu") : nullptr;
    engine::GameObject* badge = menu && !path.empty() ? menu->FindByPath(path) : nullptr;
    if (!badge)
        engine::LogWarning(std::string(owner) + ": no badge at MainMenu/" + std::string(path));
    return badge;
}

// The caller owns the timer. With an interval of 3, a timer at 2.99 plus a frame of 0.02 makes
// 3.01, so the check is due and the timer restarts at 0. A call from outside the frame update is
// due at once and restarts it too.
bool IsCheckDue(float& timeToShow, bool isRunOnUpdate, float interval) {
    if (isRunOnUpdate && timeToShow < interval) {
        // Unscaled time keeps the checks going while the game's time scale is 0.
        timeToShow += engine::Clock::Main().UnscaledDeltaTime();
        if (timeToShow < interval) return false;
    }
    timeToShow = 0.0f;
    return true;
}

void OpenWithCloseButton(BasePopup& popup, engine::GameObject* btnClose, float delay) {
    constexpr float kGrowTime = 0.25f;
    if (btnClose) btnClose->GetTransform().SetLocalScale(0.0f);
    engine::Ref<engine::GameObject> button(btnClose);
    // The qualified call bypasses the override: DailyReward::OnOpen calls this helper, so a
    // virtual call would recurse without end.
    popup.BasePopup::OnOpen(
        [button, delay] {
            // The button may be destroyed before the callback runs, hence the Ref; SetLink ties
            // the tween to it afterwards.
            engine::GameObject* b = button.Get();
            if (!b) return;
            engine::TweenManager::Main()
                .Scale(b->GetTransform(), 1.0f, kGrowTime)
                .SetDelay(delay)
                .SetUnscaled()
                .SetLink(*b);
        },
        nullptr);
}

void EnterLevelPlayFromMenu() {
    if (UI()) UI()->OpenPlayScreenFromMenu();
    if (SoundController* sound = SoundController::instance)
        sound->PlayBackgroundSound(sound->listMusicGamePlay);
}

void PlayMainMenuMusic() {
    if (SoundController* sound = SoundController::instance)
        sound->PlayBackgroundSound(sound->listMusicMainMenu);
}

void StopMusic() {
    if (SoundController* sound = SoundController::instance) sound->StopBackgroundSound();
}
