/*
 * Runs the free-coins popup: it opens scrolled to the top, grows its close button from the base
 * popup's opening callback, and turns a granted video into coins flying to the counter. The close
 * button and the back key share OnClickClose, which decides whether closing is allowed.
 */
#include "ui/ShopCoinPopup.h"

#include "audio/SoundController.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/ScrollRect.h"
#include "services/Bridge.h"
#include "ui/UIController.h"
#include "ui/UIWiring.h"

namespace {
// Takes a pointer to member, so callers can name a clip without first checking that a sound
// controller exists.
void PlayClip(engine::AssetPath SoundController::*clip) {
    if (SoundController* sound = SoundController::instance) sound->PlayAudioClip(sound->*clip);
}
}  // namespace

void ShopCoinPopup::Awake() {
    BasePopup::Awake();
    OnButtonClick(btnClose, this, &ShopCoinPopup::OnClickClose);
    OnButtonClick(coinAdsObj, this, &ShopCoinPopup::OnClickFreeAds);
    if (scrollRect) {
        engine::Ref<ShopCoinPopup> self(this);
        scrollRect->OnDragStarted().AddListener([self] {
            if (self) self->OnBeginDrag();
        });
    }
}

void ShopCoinPopup::OnOpen() {
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1.0f);
    if (btnClose) btnClose->GetTransform().SetLocalScale(0.0f);
    // The body shows at once: the list inside it must not be squeezed while it lays out.
    ScaleContainer = false;
    engine::Ref<ShopCoinPopup> self(this);
    BasePopup::OnOpen(
        [self] {
            if (self) GrowButton(self->btnClose, kCloseButtonTime, kCloseButtonDelay);
        },
        nullptr);
    PlayClip(&SoundController::popupCoinBonusShow);
}

void ShopCoinPopup::OnClickClose() {
    // Also refused before the popup is active and while a close is running, so a double press
    // closes once.
    if (IsFlyingCoin() || !isActive || isClosing) return;
    OnClose();
}

void ShopCoinPopup::OnClose() {
    BasePopup::OnClose(nullptr);
}

void ShopCoinPopup::OnBeginDrag() {
    PlayClip(&SoundController::scrollPage);
}

void ShopCoinPopup::OnClickFreeAds() {
    Bridge* bridge = Bridge::Instance();
    if (!bridge) return;
    engine::Ref<ShopCoinPopup> self(this);
    bridge->ShowRewardedAd([self] {
        // The video ends later, when the popup or the UI root may be gone.
        if (!self || !UI()) return;
        PlayClip(&SoundController::collectCoin);
        UI()->StartFlyViewCoin(self->coinAdsObj, kFreeCoins, nullptr);
    });
}
