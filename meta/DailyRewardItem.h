#pragma once
// One day cell of the daily reward. It grants the first of its amounts that is not zero, in the
// order hints, coins, power, else the skin it drew from the store's random-reward pool.
//
//   day < available              claimed look
//   day = available, = last      claimed look, highlighted, not pressable (claimed today)
//   day = available, != last     available look, highlighted, pressable
//   day > available              unavailable look

#include <string>

#include "engine/assets/AssetPath.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class DailyReward;
class ItemSkin;

class DailyRewardItem final : public engine::Component {
public:
    // Authored.
    int day = 1;
    int hintAmount = 0;
    int coinAmount = 0;
    int powerAmount = 0;
    bool rewardSkin = false;
    engine::Image* skinImage = nullptr;
    engine::GameObject* rewardSkinObj = nullptr;
    engine::Image* image = nullptr;
    engine::AssetPath claimedSprite, unclaimedAvailableSprite, unclaimedUnavailableSprite;
    engine::GameObject* unclaimedAvailableObj = nullptr;
    engine::GameObject* button = nullptr;
    engine::Text* label = nullptr;  // "Day N"

    // Runtime: the popup's values as of the last UpdateUI, and the skin picked for the cell.
    int availableReward = 0;
    int lastReward = 0;
    engine::Ref<ItemSkin> itemSkinReward;
    bool hasPickedSkin = false;
    DailyReward* owner = nullptr;

    // "Day 3: 2 hints" and the like, for the claim's log line.
    std::string DisplayText() const;
    void UpdateUI();
    void ClaimPrize();
    void ClaimPrizeWhenClose();

    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    void GrantReward();
};
