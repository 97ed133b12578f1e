/*
 * Offers one random skin from the store: opening picks it and starts the button animations, a
 * rewarded video grants it, and the buttons all leave through the same close. The skin kept in
 * currentSkin is both what the icon shows and what the video will grant. The play screen's own
 * offer draws from the same store, so it is drawn again after a grant.
 */
#include "meta/UnlockRandomPopup.h"

#include "audio/SoundController.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "meta/ItemSkin.h"
#include "meta/StoreController.h"
#include "meta/UnlockRandomSkin.h"
#include "services/Bridge.h"
#include "ui/BaseUI.h"
#include "ui/UIController.h"
#include "ui/UIWiring.h"

namespace {
void PlayClip(engine::AssetPath SoundController::*clip) {
    if (SoundController* sound = SoundController::instance) sound->PlayAudioClip(sound->*clip);
}
}  // namespace

void UnlockRandomPopup::Awake() {
    BasePopup::Awake();
    OnButtonClick(btnClose, this, &UnlockRandomPopup::OnClickClose);
    OnButtonClick(btnGetIt, this, &UnlockRandomPopup::OnGetIt);
    OnButtonClick(btnLoseIt, this, &UnlockRandomPopup::OnLoseIt);
}

// The play screen's offer lives in another layout, so it is found once both are built.
void UnlockRandomPopup::Start() {
    // An authored reference is kept. Without the UI or a GamePlay screen the field stays null,
    // which OnGetIt checks before using it.
    if (gameplayUnlockRandomItem || !UI()) return;
    if (auto* play = UI()->Find<BaseUI>("GamePlay"))
        gameplayUnlockRandomItem =
            play->GetGameObject().GetComponentInChildren<UnlockRandomSkin>(true);
}

bool UnlockRandomPopup::CanOpen() const {
    const StoreController* store = StoreController::instance;
    return store && !store->GetAllItemAvailableForRandom().empty();
}

void UnlockRandomPopup::TryGetRandomItem() {
    const StoreController* store = StoreController::instance;
    currentSkin = store ? store->RandomItemAvailableForRandom() : nullptr;
    if (!currentSkin || !icon) return;
    icon->SetSprite(currentSkin->avt);
    icon->SetColor(currentSkin->ImageColor());
}

void UnlockRandomPopup::OnOpen(Callback<> /*showComplete*/, Callback<> /*onUpdate*/) {
    SetShown(fadeInPanel, true);
    // Zeroed before the base open begins, so neither button is seen at full size before its
    // GrowButton runs.
    for (engine::GameObject* button : {btnClose, btnLoseIt})
        if (button) button->GetTransform().SetLocalScale(0.0f);
    engine::Ref<UnlockRandomPopup> self(this);
    BasePopup::OnOpen(
        [self] {
            if (self) GrowButton(self->btnClose, kCloseButtonTime, kCloseButtonDelay);
        },
        nullptr);
    GrowButton(btnLoseIt, kLoseItTime, kLoseItDelay);
    TryGetRandomItem();
    PlayClip(&SoundController::popupGetItShow);
}

void UnlockRandomPopup::OnGetIt() {
    if (!isActive || isClosing) return;
    Bridge* bridge = Bridge::Instance();
    if (!bridge) return;
    engine::Ref<UnlockRandomPopup> self(this);
    // Holds the skin shown at the tap. A later pick may replace currentSkin while the video plays,
    // and the grant must still go to the skin the player chose.
    engine::Ref<ItemSkin> offer(currentSkin);
    bridge->ShowRewardedAd([self, offer] {
        if (!self) return;
        if (offer) offer->Grant();
        PlayClip(&SoundController::btnGetItCollect);
        // Comes after Grant, so the new pick is made from the store as the grant left it.
        // Otherwise the play screen could go on offering the skin just won.
        if (self->gameplayUnlockRandomItem) self->gameplayUnlockRandomItem->TryGetRandomSkin();
        self->OnClose(nullptr);
    });
}

void UnlockRandomPopup::OnLoseIt() {
    if (isActive && !isClosing) OnClose(nullptr);
}

void UnlockRandomPopup::OnClickClose() {
    if (isActive && !isClosing) OnClose(nullptr);
}

void UnlockRandomPopup::OnClose(Callback<> /*nextAction*/) {
    engine::Ref<UnlockRandomPopup> self(this);
    BasePopup::OnClose([self] {
        if (!self) return;
        if (self->btnLoseIt) self->btnLoseIt->GetTransform().SetLocalScale(0.0f);
        SetShown(self->fadeInPanel, false);
    });
}
