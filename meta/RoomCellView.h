#pragma once
// One furniture cell of the room popup: the item CellID of room RoomID, how it is bought, and
// its look (placed, owned, or locked with the badge of its unlock type).

#include "engine/assets/AssetPath.h"
#include "engine/scene/Component.h"
#include "meta/RoomUnlockType.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class RoomPopup;

class RoomCellView : public engine::Component {
public:
    static constexpr int kCoinPrice = 200;

    // Authored.
    int CellID = 0;
    int RoomID = 1;
    bool IsDefault = false;
    RoomUnlockType UnlockType = RoomUnlockType::Coin;
    engine::Image* image = nullptr;
    engine::AssetPath lockSprite, unlockSprite, currentSprite;
    engine::GameObject* lockObj = nullptr;
    engine::GameObject* currentObj = nullptr;
    engine::GameObject* videoObj = nullptr;
    engine::GameObject* coinObj = nullptr;
    engine::GameObject* bonusObj = nullptr;

    // Runtime: the popup that holds the cell.
    RoomPopup* popup = nullptr;

    void UpdateUI();
    void OnCellClick();

    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    void BuyLocked();
};
