/*
 * Draws one furniture cell and handles taps on it. Both the look and the tap ask the popup whether
 * the item is placed or owned, so the cell keeps no copy of that state. A tap on an owned item
 * places it; a locked one goes through BuyLocked, which ends in the same ChangeItemOfRoom call
 * once the item is earned.
 */
#include "meta/RoomCellView.h"

#include <string>

#include "core/LocalStorage.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "gameplay/GameController.h"
#include "gameplay/Views.h"
#include "meta/Room.h"
#include "meta/RoomPopup.h"
#include "services/Bridge.h"
#include "ui/BasePopup.h"
#include "ui/UIController.h"
#include "ui/UIWiring.h"

void RoomCellView::Start() {
    OnButtonClick(&GetGameObject(), this, &RoomCellView::OnCellClick);
}

void RoomCellView::UpdateUI() {
    // All badges go off first, so each of the branches below only has to turn on its own. Placed
    // is tested before owned, so an item that is both gets the placed look.
    for (engine::GameObject* badge : {lockObj, currentObj, videoObj, coinObj, bonusObj})
        SetShown(badge, false);
    const bool isPlaced = popup && popup->IsPlaced(CellID);
    const bool isOwned = popup && popup->IsOwned(CellID);
    if (isPlaced) {
        SetShown(currentObj, true);
        if (image) image->SetSprite(currentSprite);
        return;
    }
    if (isOwned) {
        if (image) image->SetSprite(unlockSprite);
        return;
    }
    if (image) image->SetSprite(lockSprite);
    SetShown(lockObj, UnlockType != RoomUnlockType::Bonus && !IsDefault);
    SetShown(coinObj, UnlockType == RoomUnlockType::Coin);
    SetShown(videoObj, UnlockType == RoomUnlockType::Video);
    SetShown(bonusObj, UnlockType == RoomUnlockType::Bonus);
}

void RoomCellView::OnCellClick() {
    // A placed item needs no action, and a cell without a popup cannot act.
    if (!popup || popup->IsPlaced(CellID)) return;
    // Only the loaded room's cells buy: paying for an item no room can show would lose the coins.
    const Room* room = popup->currentRoom.Get();
    if (!room || room->ID != RoomID || room->isLocked) {
        engine::LogWarning("RoomPopup: cell " + std::to_string(CellID) + " of room " +
                           std::to_string(RoomID) + " tapped while that room is not open");
        return;
    }
    if (!room->FindItem(CellID)) {
        engine::LogWarning("RoomPopup: cell " + std::to_string(CellID) + " names no item of room " +
                           std::to_string(RoomID) + "; nothing to buy");
        return;
    }
    if (popup->IsOwned(CellID)) {
        popup->ChangeItemOfRoom(*this, true);
        return;
    }
    // The event follows whatever BuyLocked did, so it also goes out when coins were short or an ad
    // is still running.
    BuyLocked();
    if (Bridge* bridge = Bridge::Instance())
        bridge->SendEventToFirebase("Room_Buy_" +
                                    std::string(RoomGroupName(room->GetRoomGroup(CellID))));
}

// Relies on OnCellClick having checked that popup is set.
void RoomCellView::BuyLocked() {
    switch (UnlockType) {
        case RoomUnlockType::Bonus:
            popup->ChangeItemOfRoom(*this, true);
            break;
        case RoomUnlockType::Video: {
            Bridge* bridge = Bridge::Instance();
            if (!bridge) return;
            // The ad may end after this cell is gone, so the callback checks the cell and its
            // popup before placing the item.
            engine::Ref<RoomCellView> self(this);
            bridge->ShowRewardedAd([self] {
                if (self && self->popup) self->popup->ChangeItemOfRoom(*self.Get(), true);
            });
            break;
        }
        case RoomUnlockType::Coin:
            // Exactly 200 coins are enough; with 199 the coin shop opens and nothing is placed.
            if (LocalStorage::NumberOfCoin() >= kCoinPrice) {
                if (GameController* controller = Controller())
                    controller->OnCoinChanged(-kCoinPrice, false);
                popup->ChangeItemOfRoom(*this, true);
            } else if (auto* shop = UI() ? UI()->Find<BasePopup>("ShopCoinPopup") : nullptr) {
                shop->OnOpen();
            } else {
                engine::LogWarning("RoomPopup: too few coins and no coin shop in the layout");
            }
            break;
    }
}
