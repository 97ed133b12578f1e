/*
 * Gives the engine's ComponentRegistry the names by which the store's components and their
 * authored fields are known. One public function runs three groups in turn: skin cells and pages,
 * the store with its tabs and popup, then the components for worn and offered skins. Each entry
 * pairs a text name with a pointer to member, and some add a list of value names. Every name
 * repeats its C++ identifier letter for letter, so renaming a member calls for a change to its
 * string and to authored data that uses the old one.
 */
#include "meta/RegisterStore.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scenerender/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "meta/GiftPopup.h"
#include "meta/ItemSkin.h"
#include "meta/Page.h"
#include "meta/ShopEventListener.h"
#include "meta/StoreController.h"
#include "meta/StorePage.h"
#include "meta/StorePopup.h"
#include "meta/Tab.h"
#include "meta/UnlockRandomPopup.h"
#include "meta/UnlockRandomSkin.h"

namespace {

using engine::ComponentRegistry;

// A new authored member of ItemSkin or Page needs its own Field call here, since the registry
// learns of fields only through these chains.
void RegisterCells() {
    // Upper and lower case in the names follow the members, hence "SkinColor", "SkinName" and
    // "HatID" beside "skinImage". The strings after type and unlockType are names for the field's
    // values, so their spelling and order matter.
    ComponentRegistry::Register<ItemSkin>("ItemSkin")
        .Field("key", &ItemSkin::key)
        .Field("type", &ItemSkin::type, {"ShopItem", "ShopHat", "ShopSkin"})
        .Field("unlockType", &ItemSkin::unlockType, {"Coin", "RewardVideo", "Special", "Bonus"})
        .Field("skinImage", &ItemSkin::skinImage)
        .Field("avt", &ItemSkin::avt)
        .Field("bgLock", &ItemSkin::bgLock)
        .Field("bgUnlock", &ItemSkin::bgUnlock)
        .Field("bgInUse", &ItemSkin::bgInUse)
        .Field("iconLock", &ItemSkin::iconLock)
        .Field("iconTick", &ItemSkin::iconTick)
        .Field("iconVideo", &ItemSkin::iconVideo)
        .Field("SkinColor", &ItemSkin::SkinColor)
        .Field("SkinName", &ItemSkin::SkinName)
        .Field("HatID", &ItemSkin::HatID);
    // The four page types run in the same order as the four unlock types of ItemSkin above, from
    // coin to bonus.
    ComponentRegistry::Register<Page>("Page")
        .Field("type", &Page::type, {"PageCoin", "PageRewardVideo", "PageSpecial", "PageBonus"})
        .Field("listItem", &Page::listItem);
}

void RegisterStore() {
    // UnlockRandomValue goes in through RegisterStruct and without a name, because it is a plain
    // value of times and price and not a component placed on an object.
    ComponentRegistry::RegisterStruct<UnlockRandomValue>()
        .Field("times", &UnlockRandomValue::times)
        .Field("price", &UnlockRandomValue::price);
    // itemSkinType takes the same three names in the same order as ItemSkin's type; keep the two
    // lists alike when a kind of item is added.
    ComponentRegistry::Register<StorePage>("StorePage")
        .Field("itemSkinType", &StorePage::itemSkinType, {"ShopItem", "ShopHat", "ShopSkin"})
        .Field("container", &StorePage::container)
        .Field("pageView", &StorePage::pageView)
        .Field("pagination", &StorePage::pagination)
        .Field("listToggle", &StorePage::listToggle)
        .Field("groupButton", &StorePage::groupButton)
        .Field("listPage", &StorePage::listPage)
        .Field("listItemSkin", &StorePage::listItemSkin);
    ComponentRegistry::Register<Tab>("Tab")
        .Field("tabActive", &Tab::tabActive)
        .Field("tabInactive", &Tab::tabInactive)
        .Field("storePage", &Tab::storePage);
    ComponentRegistry::Register<StoreController>("StoreController")
        .Field("listTab", &StoreController::listTab)
        .Field("btnUnlockRandom", &StoreController::btnUnlockRandom)
        .Field("btnCoinRewardVideo", &StoreController::btnCoinRewardVideo)
        .Field("coinRewardAmount", &StoreController::coinRewardAmount)
        .Field("coinRewardVideoObj", &StoreController::coinRewardVideoObj)
        .Field("frameRandom", &StoreController::frameRandom)
        .Field("unlockRandomValues", &StoreController::unlockRandomValues)
        .Field("unlockRandomPriceText", &StoreController::unlockRandomPriceText);
    // ScaleContainer and scaleContainer are two separate members that differ only in the case of
    // the first letter. Both are registered, so a name match that ignores case would confuse them.
    ComponentRegistry::Register<StorePopup>("StorePopup")
        .Field("background", &StorePopup::background)
        .Field("container", &StorePopup::container)
        .Field("ScaleContainer", &StorePopup::ScaleContainer)
        .Field("btnClose", &StorePopup::btnClose)
        .Field("listDecoBG", &StorePopup::listDecoBG)
        .Field("storeController", &StorePopup::storeController)
        .Field("scaleContainer", &StorePopup::scaleContainer);
}

void RegisterWearing() {
    ComponentRegistry::Register<ShopEventListener>("ShopEventListener")
        .Field("skinSprites", &ShopEventListener::skinSprites)
        .Field("skinImages", &ShopEventListener::skinImages)
        .Field("isHead", &ShopEventListener::isHead);
    ComponentRegistry::Register<UnlockRandomSkin>("UnlockRandomSkin")
        .Field("icon", &UnlockRandomSkin::icon)
        .Field("view", &UnlockRandomSkin::view)
        .Field("changeSize", &UnlockRandomSkin::changeSize);
    ComponentRegistry::Register<UnlockRandomPopup>("UnlockRandomPopup")
        .Field("background", &UnlockRandomPopup::background)
        .Field("container", &UnlockRandomPopup::container)
        .Field("btnClose", &UnlockRandomPopup::btnClose)
        .Field("btnGetIt", &UnlockRandomPopup::btnGetIt)
        .Field("btnLoseIt", &UnlockRandomPopup::btnLoseIt)
        .Field("fadeInPanel", &UnlockRandomPopup::fadeInPanel)
        .Field("icon", &UnlockRandomPopup::icon)
        .Field("gameplayUnlockRandomItem", &UnlockRandomPopup::gameplayUnlockRandomItem);
    ComponentRegistry::Register<GiftPopup>("GiftPopup")
        .Field("background", &GiftPopup::background)
        .Field("container", &GiftPopup::container)
        .Field("btnGetSkin", &GiftPopup::btnGetSkin)
        .Field("btnNoThanks", &GiftPopup::btnNoThanks)
        .Field("imageNewSkin", &GiftPopup::imageNewSkin);
}

}  // namespace

// The static flag lasts for the whole run, so a second call returns at once and no component is
// registered twice. It is set before the work starts, which also stops a call made from within the
// registration.
void RegisterStoreComponents() {
    static bool isDone = false;
    if (isDone) return;
    isDone = true;
    RegisterCells();
    RegisterStore();
    RegisterWearing();
}
