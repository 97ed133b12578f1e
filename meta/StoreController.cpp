/*
 * Keeps the store's item lists, tracks the page on show and runs the paid random draw. At start-up
 * allItemSkin has to be filled first, since the special and bonus lists and the reward pool are
 * filtered from it. currentStorePage follows the tab presses, and its currentPage decides both
 * whether the draw button works and which items a draw can win. A draw is paid up front and then
 * steps itself through delayed calls until the last pick is unlocked; StorePopup's isRandomItem
 * blocks a second draw and the close button meanwhile.
 */
#include "meta/StoreController.h"

#include <algorithm>
#include <string>

#include "audio/SoundController.h"
#include "core/EventDispacher.h"
#include "core/EventName.h"
#include "core/LocalStorage.h"
#include "core/TaskUtil.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "gameplay/Views.h"
#include "meta/Page.h"
#include "meta/StorePage.h"
#include "meta/StorePopup.h"
#include "meta/Tab.h"
#include "services/Bridge.h"
#include "ui/UIController.h"
#include "ui/UIWiring.h"

StoreController* StoreController::instance = nullptr;

// --- Life cycle ---

void StoreController::Awake() {
    if (!instance) instance = this;
    for (Tab* tab : listTab) {
        if (!tab) continue;
        engine::Ref<StoreController> self(this);
        engine::Ref<Tab> target(tab);
        OnButtonClick(&tab->GetGameObject(), [self, target] {
            if (self && target) self->OnClickTab(target.Get());
        });
    }
    OnButtonClick(btnUnlockRandom, this, &StoreController::OnClickUnlockRandom);
    engine::Ref<StoreController> self(this);
    // The amount is read at the press, not when the listener is added, so a later change to
    // coinRewardAmount counts.
    OnButtonClick(btnCoinRewardVideo, [self] {
        if (self) self->OnClickCoinRewardVideo(self->coinRewardAmount);
    });
    // Kept in a member because OnDestroy() has to hand RemoveListener the callback that was added
    // here.
    onCoinChanged = [self](int) {
        if (self) self->UpdateBtnUnlockRandomStatus();
    };
    EventDispacher::AddListener<int>(EventName::On_Coin_Changed, onCoinChanged);
}

void StoreController::OnDestroy() {
    EventDispacher::RemoveListener<int>(EventName::On_Coin_Changed, onCoinChanged);
    if (instance == this) instance = nullptr;
}

// Reads listTab directly, so it can run before AddAllItemSkin(). The first item of each tab is
// unlocked before it is put on; a tab with no page, no items or a null first item is passed over.
void StoreController::SetItemSkinDefault() {
    for (Tab* tab : listTab) {
        StorePage* page = tab ? tab->storePage : nullptr;
        if (!page || page->listItemSkin.empty() || !page->listItemSkin.front()) continue;
        ItemSkin* first = page->listItemSkin.front();
        first->SetIsUnlock(true);
        first->UpdateUI();
        first->OnInUse(false);
    }
}

// Null entries are dropped here, which lets the loops over allItemSkin and the lists filtered from
// it use their items unchecked. Clearing first keeps a second run from doubling the entries.
void StoreController::AddAllItemSkin() {
    allItemSkin.clear();
    for (Tab* tab : listTab)
        if (tab && tab->storePage)
            for (ItemSkin* item : tab->storePage->listItemSkin)
                if (item) allItemSkin.push_back(item);
}

void StoreController::AddListItemSpecial() {
    listItemSpecial.clear();
    for (ItemSkin* item : allItemSkin)
        if (item->unlockType == ItemSkin::UnlockType::Special) listItemSpecial.push_back(item);
}

void StoreController::AddListItemBonus() {
    listItemBonus.clear();
    for (ItemSkin* item : allItemSkin)
        if (item->unlockType == ItemSkin::UnlockType::Bonus) listItemBonus.push_back(item);
}

// Each tab adds an entry, null if need be, so index i stays tab i. When a page has nothing worn,
// CurrentItemInUse() schedules its first item for later and the entry made here is null.
void StoreController::UpdateListItemInUse() {
    listItemInUse.clear();
    for (Tab* tab : listTab)
        listItemInUse.push_back(tab && tab->storePage ? tab->storePage->CurrentItemInUse()
                                                      : nullptr);
}

// --- Refresh ---

void StoreController::UpdateUI() {
    // A refresh goes back to the first tab, whichever was on show: all tabs turn inactive before
    // the first is activated and its page becomes the current one.
    for (Tab* tab : listTab)
        if (tab) tab->OnInactive();
    Tab* first = listTab.empty() ? nullptr : listTab.front();
    if (first) first->OnActive();
    currentStorePage = first ? first->storePage : nullptr;
    for (ItemSkin* item : allItemSkin)
        item->UpdateUI();
    for (const auto* list : {&listItemSpecial, &listItemBonus})
        for (ItemSkin* item : *list)
            if (!item->IsUnlock()) item->OnUnlock();
    SetText(unlockRandomPriceText, std::to_string(CurrentPrice()));
}

// The page alone decides: the button works while the page is not fully unlocked, even with too few
// coins, because OnClickUnlockRandom() answers that press with the coin shop.
void StoreController::UpdateBtnUnlockRandomStatus() {
    auto* button = btnUnlockRandom ? btnUnlockRandom->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    const Page* page = currentStorePage ? currentStorePage->currentPage : nullptr;
    button->SetInteractable(page && !page->IsUnlockAll());
}

// --- Lookups ---

std::vector<ItemSkin*> StoreController::GetAllItemAvailableForRandom() const {
    std::vector<ItemSkin*> pool;
    for (ItemSkin* item : allItemSkin)
        if (item->unlockType == ItemSkin::UnlockType::RewardVideo && !item->IsUnlock())
            pool.push_back(item);
    return pool;
}

ItemSkin* StoreController::RandomItemAvailableForRandom() const {
    const std::vector<ItemSkin*> pool = GetAllItemAvailableForRandom();
    // An empty pool has no index to pick. With 5 items the pick runs from 0 to 4, the upper bound
    // being excluded.
    if (pool.empty()) return nullptr;
    return pool[static_cast<size_t>(
        engine::Random::Shared().Range(0, static_cast<int>(pool.size())))];
}

ItemSkin* StoreController::ItemInUse(ItemSkinType type) const {
    for (ItemSkin* item : listItemInUse)
        if (item && item->type == type) return item;
    return nullptr;
}

StorePage* StoreController::StorePageOf(ItemSkinType type) const {
    for (Tab* tab : listTab)
        if (tab && tab->storePage && tab->storePage->itemSkinType == type) return tab->storePage;
    return nullptr;
}

int StoreController::UnlockRandomTimes() {
    return engine::Prefs::GetInt(UnlockRandomTimesKey, 1, 1, 1 << 30);
}

// With rungs for draws 1, 2 and 4, draw 2 finds its own price. Draw 3 has no rung and is below 4,
// so the gap is logged and the price of rung 4 is used; draw 5 is past the ladder and gets that
// price silently. An empty ladder makes the draw cost 0.
int StoreController::CurrentPrice() const {
    if (unlockRandomValues.empty()) return 0;
    const int times = UnlockRandomTimes();
    for (const UnlockRandomValue& rung : unlockRandomValues)
        if (rung.times == times) return rung.price;
    if (times < unlockRandomValues.back().times)
        engine::LogError("StoreController: the price ladder has no rung for draw " +
                         std::to_string(times) + "; using its last rung");
    return unlockRandomValues.back().price;
}

// --- Presses ---

void StoreController::OnClickTab(Tab* tab) {
    if (!tab || tab->isActive) return;
    if (SoundController* sound = SoundController::instance) sound->PlayAudioClip(sound->mainButton);
    for (Tab* other : listTab)
        if (other) other->OnInactive();
    tab->OnActive();
    currentStorePage = tab->storePage;
    // Reads currentStorePage, so it has to follow the assignment above.
    UpdateBtnUnlockRandomStatus();
}

void StoreController::OnClickUnlockRandom() {
    StorePopup* popup = StorePopup::instance;
    // Coins in flight or a draw under way make the press do nothing.
    if (IsFlyingCoin() || (popup && popup->isRandomItem)) return;
    const int price = CurrentPrice();
    if (LocalStorage::NumberOfCoin() < price) {
        if (auto* shop = UI() ? UI()->Find<BasePopup>("ShopCoinPopup") : nullptr)
            shop->OnOpen();
        else
            engine::LogWarning("StoreController: no coin shop popup in the layout");
        return;
    }
    // The candidates are collected before the charge, so a press with nothing to win can still end
    // with the coins untouched.
    drawList.clear();
    if (const Page* page = currentStorePage ? currentStorePage->currentPage : nullptr)
        for (ItemSkin* item : page->listItem)
            if (item && item->unlockType == ItemSkin::UnlockType::Coin && !item->IsUnlock())
                drawList.push_back(item);
    // Nothing to win (a page that is not a coin page, or all won): nothing is spent.
    if (drawList.empty()) {
        engine::LogInfo("StoreController: no locked coin item on this page; no draw");
        UpdateBtnUnlockRandomStatus();
        return;
    }
    if (Controller()) Controller()->OnCoinChanged(-price, false);
    countRandom = 0;
    // Set now and not just in the first step, which is 0.15 s away: a second press in between
    // would charge again.
    if (popup) popup->isRandomItem = true;
    RandomStep();
}

// The draw's items are cells of this store, so they live as long as it does.
void StoreController::RandomStep() {
    // Each step books the next one, so a destroyed store or an emptied drawList ends the chain.
    engine::Ref<StoreController> self(this);
    TaskUtil::Delay(kRandomStep, [self] {
        if (!self || self->drawList.empty()) return;
        StorePopup* popup = StorePopup::instance;
        if (popup) popup->isRandomItem = true;
        ++self->countRandom;
        const int n = static_cast<int>(self->drawList.size());
        ItemSkin* pick = self->drawList[static_cast<size_t>(engine::Random::Shared().Range(0, n))];
        if (self->frameRandom) {
            self->frameRandom->GetTransform().SetPosition(pick->GetTransform().Position());
            SetShown(self->frameRandom, true);
        }
        // With 4 candidates the limit is 12: steps 1 to 11 book another step, and step 12, at
        // about 1.8 s, keeps its pick as the prize. The earlier picks just move the frame.
        if (self->countRandom < kStepsPerItem * n) {
            self->RandomStep();
            return;
        }
        // pick points at the item itself, so it stays usable after the list is cleared.
        self->drawList.clear();
        SetShown(self->frameRandom, false);
        if (popup) popup->isRandomItem = false;
        pick->OnUnlock();
        pick->OnInUse(true);
        // Runs after the unlock, so the button refresh inside it already counts the won item and
        // can switch the button off if it was the page's last.
        self->NextRandomTimes();
    });
}

void StoreController::NextRandomTimes() {
    const int times = UnlockRandomTimes();
    // On a ladder ending at draw 5, draw 4 moves on to 5, and from then on the stored number stays
    // at 5 and the last price repeats.
    if (!unlockRandomValues.empty() && unlockRandomValues.back().times >= times + 1)
        engine::Prefs::SetInt(UnlockRandomTimesKey, times + 1);
    SetText(unlockRandomPriceText, std::to_string(CurrentPrice()));
    UpdateBtnUnlockRandomStatus();
}

void StoreController::OnClickCoinRewardVideo(int amount) {
    if (IsFlyingCoin()) return;
    Bridge* bridge = Bridge::Instance();
    if (!bridge) return;
    engine::Ref<StoreController> self(this);
    bridge->ShowRewardedAd([self, amount] {
        // The store and the UI are tested here because either may be gone by the time the video is
        // granted.
        if (self && UI()) UI()->StartFlyViewCoin(self->coinRewardVideoObj, amount, nullptr);
    });
}
