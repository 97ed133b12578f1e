/*
 * Mirrors the store's saving state onto the banner every frame and, while writes are failing,
 * counts unscaled time towards the next retry.
 */
#include "ui/SaveNotice.h"

#include "core/LocalStorage.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"

void SaveNotice::Start() {
    if (!banner) engine::LogError("SaveNotice '" + GetGameObject().Path() + "': no banner set");
    Show(!LocalStorage::IsSaving());
}

void SaveNotice::Update() {
    if (LocalStorage::IsSaving()) {
        sinceRetry = 0.0f;
        Show(false);
        return;
    }
    sinceRetry += engine::Clock::Main().UnscaledDeltaTime();
    if (sinceRetry >= kRetryInterval) {
        sinceRetry = 0.0f;
        LocalStorage::RetrySave();
    }
    // Asked again after the retry, so one that succeeds at once hides the banner in this same
    // frame.
    Show(!LocalStorage::IsSaving());
}

void SaveNotice::Show(bool isShown) {
    if (banner && banner->ActiveSelf() != isShown) banner->SetActive(isShown);
}
