/*
 * Keeps a button's two faces in step with whether a rewarded video is ready; a missing Bridge
 * counts as not ready. Start and each click set the face outright, while Update only ever turns it
 * to available.
 */
#include "ui/ButtonRewarded.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "services/Bridge.h"
#include "ui/UIWiring.h"

namespace {
bool IsVideoReady() {
    const Bridge* bridge = Bridge::Instance();
    return bridge && bridge->IsRewardedAdReady();
}
}  // namespace

void ButtonRewarded::Start() {
    button = GetGameObject().GetComponent<engine::Button>();
    if (button) {
        engine::Ref<ButtonRewarded> self(this);
        button->OnClick().AddListener([self] {
            if (self) self->OnClick();
        });
    }
    CheckAvailable();
}

void ButtonRewarded::OnClick() {
    CheckAvailable();
}

void ButtonRewarded::ShowFace(bool isAvailable) {
    SetShown(unavailableObject, !isAvailable);
    SetShown(availableObject, isAvailable);
}

void ButtonRewarded::CheckAvailable() {
    const bool isReady = IsVideoReady();
    ShowFace(isReady);
    isWaiting = !isReady;
}

void ButtonRewarded::Update() {
    // Once the available face is up, polling stops until CheckAvailable finds no video again.
    if (!isWaiting || !IsVideoReady()) return;
    isWaiting = false;
    ShowFace(true);
}
