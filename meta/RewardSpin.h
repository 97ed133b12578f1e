#pragma once
// The reward shown on a wheel piece: coins, hints or a skin from the store's random-reward pool.
// A skin piece shows the skin it currently offers and picks the next after each win; with the
// pool empty it shows the default picture and its piece's chance drops to 0.

#include "core/Callback.h"
#include "engine/assets/AssetPath.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class ItemSkin;
class PickerWheel;

class RewardSpin final : public engine::Component {
public:
    enum class RewardType { Coin = 0, Hint = 1, Skin = 2 };
    static constexpr float kPieceImageSize = 150.0f;
    static constexpr float kResultImageSize = 200.0f;
    static constexpr float kHintCloseDelay = 1.0f;

    // Authored.
    RewardType rewardType = RewardType::Coin;
    int amount = 0;
    engine::AssetPath spriteReward;
    engine::AssetPath rewardSkinDefault;
    engine::Image* imageReward = nullptr;

    // Runtime.
    engine::Ref<ItemSkin> itemSkinReward;
    PickerWheel* wheel = nullptr;
    engine::Ref<engine::GameObject> coinFrom;

    void InitNewItemSkin();
    // Shows this reward's picture in `image` (the result panel's).
    // The coins of a coin reward then fly from there.
    void SetImageReward(engine::Image& image);
    // Pays the reward; `callback` runs when a coin or hint payment is done (never for a skin).
    void Rewarded(Callback<> callback);

    void Start() override;
    bool WantsUpdates() const override { return false; }
};
