/*
 * Prepares, shows and pays out the reward of one wheel piece. Start finds the wheel and draws a
 * skin if the reward is one; SetImageReward then copies the picture to a result image, and
 * Rewarded pays. The last two share coinFrom, so SetImageReward has to run first if coins are to
 * fly from the result image.
 */
#include "meta/RewardSpin.h"

#include "core/TaskUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/GameController.h"
#include "meta/ItemSkin.h"
#include "meta/PickerWheel.h"
#include "meta/SkinPool.h"
#include "ui/UIController.h"

namespace {

void ShowFitted(engine::Image& image, const engine::AssetPath& sprite, float max) {
    image.SetSprite(sprite);
    TaskUtil::ResizeImage(image, max);
}

}  // namespace

void RewardSpin::Start() {
    if (!wheel) wheel = GetGameObject().GetComponentInParent<PickerWheel>();
    InitNewItemSkin();
}

// Coin and hint pieces return at once and keep their authored picture. A skin without a picture of
// its own borrows rewardSkinDefault.
void RewardSpin::InitNewItemSkin() {
    if (rewardType != RewardType::Skin) return;
    itemSkinReward = engine::Ref<ItemSkin>(PickRandomPoolSkin());
    ItemSkin* skin = itemSkinReward.Get();
    if (skin) {
        spriteReward = skin->avt.IsEmpty() ? rewardSkinDefault : skin->avt;
    } else {
        // Nothing left to win: the piece keeps its place but no longer comes up.
        if (WheelPiece* piece = wheel ? wheel->PieceOf(*this) : nullptr) piece->chance = 0.0f;
        spriteReward = rewardSkinDefault;
    }
    if (!imageReward) return;
    // With no skin the picture keeps its colour.
    if (skin)
        imageReward->SetColor(skin->type == ItemSkinType::ShopHat ? skin->ImageColor()
                                                                  : engine::kWhite);
    ShowFitted(*imageReward, spriteReward, kPieceImageSize);
}

void RewardSpin::SetImageReward(engine::Image& image) {
    if (imageReward) image.SetColor(imageReward->GetColor());
    ShowFitted(image, spriteReward, kResultImageSize);
    coinFrom = engine::Ref<engine::GameObject>(&image.GetGameObject());
}

// A coin payment goes through the UI's flying coins, which take over the callback; without a UI
// the amount is booked directly and the callback runs at once. A hint is booked immediately, but
// its callback waits kHintCloseDelay.
void RewardSpin::Rewarded(Callback<> callback) {
    switch (rewardType) {
        case RewardType::Coin:
            // The coin counter draws above the popups, so the coins are seen landing.
            if (UI()) {
                UI()->StartFlyViewCoin(coinFrom.Get(), amount, callback);
            } else if (GameController::instance) {
                GameController::instance->OnCoinChanged(amount, false);
                callback();
            }
            break;
        case RewardType::Hint:
            if (GameController::instance) GameController::instance->OnHintChanged(amount);
            engine::TweenManager::Main().DelayedCall(
                kHintCloseDelay, [callback] { callback(); }, true);
            break;
        case RewardType::Skin:
            // The reference is empty when the pool had no skin to offer, and then nothing is
            // unlocked.
            if (ItemSkin* skin = itemSkinReward.Get()) skin->OnUnlock();
            break;
    }
}
