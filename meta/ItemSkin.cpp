/*
 * Keeps a store item's state in two PrefsCodec flags and turns taps, videos and grants into
 * changes of them. UpdateUI reads the flags back to choose the looks, so it has to run after a
 * change; OnUnlock and OnInUse both do that. OnClick branches on unlockType, Grant serves callers
 * outside the store, and both lead to OnInUse, which passes the change on to the store and the
 * event listeners.
 */
#include "meta/ItemSkin.h"

#include "audio/SoundController.h"
#include "core/EventDispacher.h"
#include "core/EventName.h"
#include "core/PrefsCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "meta/StoreController.h"
#include "meta/StorePage.h"
#include "services/Bridge.h"
#include "ui/UIWiring.h"

const char* ItemSkinTypeName(ItemSkinType type) {
    switch (type) {
        case ItemSkinType::ShopItem:
            return "ShopItem";
        case ItemSkinType::ShopHat:
            return "ShopHat";
        case ItemSkinType::ShopSkin:
            return "ShopSkin";
    }
    // Reached only by a number outside the enumeration, which then counts as a held item.
    return "ShopItem";
}

void ItemSkin::Awake() {
    if (GetGameObject().GetComponent<engine::Button>())
        OnButtonClick(&GetGameObject(), this, &ItemSkin::OnClick);
}

bool ItemSkin::IsUnlock() const {
    return PrefsCodec::GetBool(UnlockKey());
}

void ItemSkin::SetIsUnlock(bool value) {
    PrefsCodec::SetBool(UnlockKey(), value);
}

bool ItemSkin::IsInUse() const {
    return PrefsCodec::GetBool(InUseKey());
}

void ItemSkin::SetIsInUse(bool value) {
    PrefsCodec::SetBool(InUseKey(), value);
}

engine::Color ItemSkin::ImageColor() const {
    return skinImage ? skinImage->GetColor() : engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
}

void ItemSkin::UpdateUI() {
    const bool isUnlock = IsUnlock();
    const bool isInUse = IsInUse();
    SetShown(bgLock, !isUnlock);
    SetShown(iconLock, !isUnlock);
    SetShown(bgUnlock, isUnlock);
    SetShown(bgInUse, isInUse);
    SetShown(iconTick, isInUse);
    // The video icon needs both conditions: a locked coin item shows the lock without it, and it
    // goes once the item is unlocked.
    SetShown(iconVideo, !isUnlock && unlockType == UnlockType::RewardVideo);
}

void ItemSkin::OnUnlock() {
    SetIsUnlock(true);
    UpdateUI();
}

void ItemSkin::Grant() {
    OnUnlock();
    OnInUse(false);
}

void ItemSkin::OnInUse(bool useOnStore) {
    SetIsInUse(true);
    UpdateUI();
    // Without a store the flag is still set and the event still sent; only the page and list
    // updates are skipped.
    StoreController* store = StoreController::instance;
    StorePage* page = nullptr;
    if (store) page = useOnStore ? store->currentStorePage : store->StorePageOf(type);
    if (page) page->UpdateItemInUse(this);
    if (store) store->UpdateListItemInUse();
    if (type == ItemSkinType::ShopHat || type == ItemSkinType::ShopSkin)
        EventDispacher::Dispatch(EventName::On_Skin_Changed);
}

void ItemSkin::OnClick() {
    switch (unlockType) {
        case UnlockType::Coin:
            // A tap on a locked coin item changes nothing here; it only plays the sound below.
            if (IsUnlock() && !IsInUse()) OnInUse(true);
            break;
        case UnlockType::RewardVideo:
            if (IsInUse()) break;
            if (IsUnlock()) {
                OnInUse(true);
            } else if (Bridge* bridge = Bridge::Instance()) {
                // The cell may be destroyed while the video runs, so the callback tests this
                // handle before it unlocks and wears the item.
                engine::Ref<ItemSkin> self(this);
                bridge->ShowRewardedAd([self] {
                    if (!self) return;
                    self->OnUnlock();
                    self->OnInUse(true);
                });
            }
            break;
        case UnlockType::Special:
        case UnlockType::Bonus:
            if (!IsInUse()) OnInUse(true);
            break;
    }
    if (SoundController* sound = SoundController::instance)
        sound->PlayAudioClip(sound->storeChooseItem);
}
