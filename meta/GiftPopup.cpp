/*
 * Offers one random store skin in exchange for a rewarded video. OnOpen picks the item and keeps
 * it in giftItemSkin; OnClickGetSkin grants it from the video's callback, and both buttons end in
 * OnClose. The tween and video callbacks hold engine::Ref handles and test them first, since the
 * popup may be gone by the time they run.
 */
#include "meta/GiftPopup.h"

#include "core/TaskUtil.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "meta/ItemSkin.h"
#include "meta/StoreController.h"
#include "services/Bridge.h"
#include "ui/UIWiring.h"

void GiftPopup::Awake() {
    BasePopup::Awake();
    OnButtonClick(btnGetSkin, this, &GiftPopup::OnClickGetSkin);
    OnButtonClick(btnNoThanks, this, &GiftPopup::OnClickNoThanks);
}

void GiftPopup::OnOpen() {
    const StoreController* store = StoreController::instance;
    ItemSkin* gift = store ? store->RandomItemAvailableForRandom() : nullptr;
    // Returning before BasePopup::OnOpen leaves the popup unopened and giftItemSkin as it was.
    if (!gift) {
        engine::LogError("No Item");
        return;
    }
    giftItemSkin = gift;
    if (imageNewSkin) {
        imageNewSkin->SetSprite(gift->avt);
        imageNewSkin->SetColor(gift->ImageColor());
        TaskUtil::ResizeImage(*imageNewSkin, kImageSide);
    }
    // Scaled to zero before the base opening starts, so neither button shows until GrowButton
    // brings it in.
    for (engine::GameObject* button : {btnGetSkin, btnNoThanks})
        if (button) button->GetTransform().SetLocalScale(0.0f);
    engine::Ref<GiftPopup> self(this);
    BasePopup::OnOpen(
        [self] {
            if (!self) return;
            GrowButton(self->btnGetSkin, kButtonTime)
                .SetEase(engine::Ease::OutBack)
                .OnComplete([self] {
                    if (self) GrowButton(self->btnNoThanks, kButtonTime, kNoThanksDelay);
                });
        },
        nullptr);
}

void GiftPopup::OnClickGetSkin() {
    if (!isActive || isClosing) return;
    Bridge* bridge = Bridge::Instance();
    if (!bridge) return;
    engine::Ref<GiftPopup> self(this);
    // Captured at the click, so a later change of giftItemSkin cannot alter what this video pays
    // out.
    engine::Ref<ItemSkin> gift(giftItemSkin);
    bridge->ShowRewardedAd([self, gift] {
        if (!self) return;
        if (gift) gift->Grant();
        self->OnClose(nullptr);
    });
}

void GiftPopup::OnClickNoThanks() {
    if (isActive && !isClosing) OnClose(nullptr);
}
