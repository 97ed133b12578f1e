/*
 * Draws one calendar cell and grants its reward. UpdateUI copies the popup's available and last
 * days and picks the look from them. ClaimPrize checks the popup's own values, lets the popup
 * store the claim and only then grants the reward, whether it came from a press or from closing
 * the popup.
 */
#include "meta/DailyRewardItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "gameplay/GameController.h"
#include "meta/DailyReward.h"
#include "meta/DailyViews.h"
#include "meta/ItemSkin.h"
#include "meta/SkinPool.h"
#include "ui/UIWiring.h"

void DailyRewardItem::Awake() {
    OnButtonClick(button, this, &DailyRewardItem::ClaimPrize);
    SetText(label, "Day " + std::to_string(day));
}

// Tests the amounts in the same order as GrantReward, so the log names what is granted; keep the
// two in step.
std::string DailyRewardItem::DisplayText() const {
    std::string text = "Day " + std::to_string(day) + ": ";
    if (hintAmount != 0) return text + std::to_string(hintAmount) + " hints";
    if (coinAmount != 0) return text + std::to_string(coinAmount) + " coins";
    if (powerAmount != 0) return text + std::to_string(powerAmount) + " power";
    if (rewardSkin) return text + (itemSkinReward ? "skin " + itemSkinReward->key : "no skin left");
    return text + "nothing";
}

void DailyRewardItem::UpdateUI() {
    if (owner) {
        availableReward = owner->availableReward;
        lastReward = owner->lastReward;
    }
    // Highlight and button start off, and only the available cell turns them on again, so a cell
    // whose day has passed cannot stay pressable.
    SetShown(unclaimedAvailableObj, false);
    SetInteractable(button, false);
    engine::AssetPath look = unclaimedUnavailableSprite;
    // With available 4 and last 3, day 3 looks claimed, day 4 is pressable and day 5 is
    // unavailable. When the cycle restarts at available 1 and last 0, the later days go back to
    // unavailable.
    if (day < availableReward) {
        look = claimedSprite;
    } else if (day == availableReward) {
        SetShown(unclaimedAvailableObj, true);
        const bool isClaimedToday = day == lastReward;
        look = isClaimedToday ? claimedSprite : unclaimedAvailableSprite;
        SetInteractable(button, !isClaimedToday);
    }
    if (image) image->SetSprite(look);
    // Picked once the cell is first seen (the store is set up by then); a picked skin stays
    // with the cell for the life of the popup.
    if (rewardSkin && !hasPickedSkin && GetGameObject().ActiveInHierarchy()) {
        // Set before the result is known, so an empty pool is not asked again at each refresh.
        hasPickedSkin = true;
        itemSkinReward = engine::Ref<ItemSkin>(PickRandomPoolSkin());
        if (ItemSkin* skin = itemSkinReward.Get(); skin && skinImage && !skin->avt.IsEmpty()) {
            skinImage->SetSprite(skin->avt);
            skinImage->SetColor(skin->ImageColor());
        }
        SetShown(rewardSkinObj, itemSkinReward.Get() != nullptr);
    }
}

void DailyRewardItem::ClaimPrize() {
    // Only today's unclaimed cell is pressable; a stale press after the day's claim is not.
    if (!owner || day != owner->availableReward || day == owner->lastReward) return;
    // This makes lastReward equal to day, so another call stops at the check above before anything
    // is granted twice.
    owner->ClaimPrize(*this);
    GrantReward();
}

void DailyRewardItem::ClaimPrizeWhenClose() {
    ClaimPrize();
}

// Only the first nonzero amount counts: a cell with 2 hints and 50 coins gives just the hints.
void DailyRewardItem::GrantReward() {
    GameController* controller = GameController::instance;
    if (!controller) return;
    if (hintAmount != 0) {
        controller->OnHintChanged(hintAmount);
    } else if (coinAmount != 0) {
        controller->OnCoinChanged(coinAmount, false);
    } else if (powerAmount != 0) {
        controller->OnPowerChanged(powerAmount);
    } else if (ItemSkin* skin = rewardSkin ? itemSkinReward.Get() : nullptr) {
        skin->Grant();
    }
}
