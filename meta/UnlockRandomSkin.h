#pragma once
// The free-skin offer on the play screen, the win screen and the daily reward: one locked
// reward-video skin of the store's pool, picked at random each time its screen opens, unlocked
// and worn after a granted video. Shown (`view`) exactly while it has an offer.

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class ItemSkin;

class UnlockRandomSkin final : public engine::Component {
public:
    static constexpr float kSkinIconSize = 160.0f;
    static constexpr float kOtherIconSize = 130.0f;

    // Authored (layout).
    engine::Image* icon = nullptr;
    engine::GameObject* view = nullptr;  // what shows the offer (the button and its icon)
    bool changeSize = false;

    // Runtime.
    ItemSkin* currentSkin = nullptr;

    void TryGetRandomSkin();
    void OnClickItem();

    void Start() override;
    // Its screen opened: a new offer.
    void OnEnable() override;
    bool WantsUpdates() const override { return false; }
};
