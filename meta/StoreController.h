#pragma once
// The skin store's logic: the tabs, the worn item of each tab, the coin-priced random draw and
// the random-reward pool that every free-skin offer draws from.
//
// Random draw (OnClickUnlockRandom), over the locked Coin items of the page on show:
//   step (every 0.15 s of game time): isRandomItem on, countRandom + 1, a uniform pick (repeats
//   allowed) gets frameRandom; the step that reaches 3 × the list's length hides the frame, ends
//   the draw and unlocks and wears its pick. n items: 3n steps, 0.45 × n s. The price is the rung
//   of the ladder whose `times` equals "UnlockRandomTimes" (default 1), which then moves up one
//   rung unless it is on the last.
//
// The pool (GetAllItemAvailableForRandom): the locked RewardVideo items in catalogue order. The
// daily reward, the lucky spin, the gift popup and the free-skin offers take a uniform pick with
// RandomItemAvailableForRandom() and hand it over with ItemSkin::Grant().

#include <string_view>
#include <vector>

#include "core/Callback.h"
#include "engine/scene/Component.h"
#include "meta/ItemSkin.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class StorePage;
class Tab;

struct UnlockRandomValue {
    int times = 1;  // the draw number this rung prices
    int price = 0;  // coins
};

class StoreController final : public engine::Component {
public:
    static StoreController* instance;

    static constexpr std::string_view UnlockRandomTimesKey = "UnlockRandomTimes";
    static constexpr float kRandomStep = 0.15f;  // seconds between draw steps
    static constexpr int kStepsPerItem = 3;

    // Authored (the store layout).
    std::vector<Tab*> listTab;  // the first is the default tab
    engine::GameObject* btnUnlockRandom = nullptr;
    engine::GameObject* btnCoinRewardVideo = nullptr;
    int coinRewardAmount = 50;
    engine::GameObject* coinRewardVideoObj = nullptr;  // the coins fly from here
    engine::GameObject* frameRandom = nullptr;
    std::vector<UnlockRandomValue> unlockRandomValues;  // ascending by times, 1 up to the last
    engine::Text* unlockRandomPriceText = nullptr;

    // Runtime.
    int countRandom = 0;
    StorePage* currentStorePage = nullptr;
    std::vector<ItemSkin*> allItemSkin;
    std::vector<ItemSkin*> listItemSpecial;
    std::vector<ItemSkin*> listItemBonus;
    std::vector<ItemSkin*> listItemInUse;  // one entry per tab, in tab order (null if none)

    void UpdateUI();
    void UpdateBtnUnlockRandomStatus();
    std::vector<ItemSkin*> GetAllItemAvailableForRandom() const;
    // A uniform pick of the pool from the game's random source, or null when it is empty.
    ItemSkin* RandomItemAvailableForRandom() const;
    // The worn item of that kind, or null.
    ItemSkin* ItemInUse(ItemSkinType type) const;
    // The store page of the tab of that kind, or null.
    StorePage* StorePageOf(ItemSkinType type) const;
    void OnClickTab(Tab* tab);
    void OnClickUnlockRandom();
    void OnClickCoinRewardVideo(int amount);

    // The price of the next draw, and the ladder's rung for a draw number (its last rung when
    // the number is past the ladder; a ladder with a gap logs and gives the last rung too).
    int CurrentPrice() const;
    static int UnlockRandomTimes();

    // Start-up steps, in order.
    void SetItemSkinDefault();
    void AddAllItemSkin();
    void AddListItemSpecial();
    void AddListItemBonus();
    void UpdateListItemInUse();

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    void RandomStep();
    std::vector<ItemSkin*> drawList;  // the running draw's candidates
    void NextRandomTimes();
    Callback<int> onCoinChanged;
};
