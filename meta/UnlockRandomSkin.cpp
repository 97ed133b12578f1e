/*
 * Draws a skin from the store each time it is enabled and turns a tap on it into a rewarded video
 * that grants it. currentSkin and the visibility of view change together, so a tap without an
 * offer does nothing.
 */
#include "meta/UnlockRandomSkin.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "meta/ItemSkin.h"
#include "meta/StoreController.h"
#include "services/Bridge.h"
#include "ui/UIWiring.h"

void UnlockRandomSkin::Start() {
    OnButtonClick(view, this, &UnlockRandomSkin::OnClickItem);
}

void UnlockRandomSkin::OnEnable() {
    TryGetRandomSkin();
}

void UnlockRandomSkin::TryGetRandomSkin() {
    const StoreController* store = StoreController::instance;
    currentSkin = store ? store->RandomItemAvailableForRandom() : nullptr;
    if (currentSkin && icon) {
        icon->SetSprite(currentSkin->avt);
        icon->SetColor(currentSkin->ImageColor());
        if (changeSize)
            if (auto* rect = icon->GetGameObject().GetComponent<engine::RectTransform>()) {
                const float side =
                    currentSkin->type == ItemSkinType::ShopSkin ? kSkinIconSize : kOtherIconSize;
                rect->SetSizeDelta(engine::Vec2{side, side});
            }
    }
    SetShown(view, currentSkin != nullptr);
}

void UnlockRandomSkin::OnClickItem() {
    Bridge* bridge = Bridge::Instance();
    if (!bridge || !currentSkin) return;
    engine::Ref<UnlockRandomSkin> self(this);
    // Fixed at the tap, so a redraw during the video does not change which skin is granted.
    engine::Ref<ItemSkin> offer(currentSkin);
    bridge->ShowRewardedAd([self, offer] {
        if (!self || !offer) return;
        offer->Grant();
        // With the offer cleared a second tap starts no video; the next TryGetRandomSkin fills it
        // again.
        self->currentSkin = nullptr;
        SetShown(self->view, false);
    });
}
