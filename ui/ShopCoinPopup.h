#pragma once
// Free coins for a rewarded video: the coin counter opens it, and so does a purchase the coins
// do not cover. A granted video flies 50 coins from the free-coins button into the counter; a
// video that is not granted changes nothing. Close waits while coins fly.

#include "ui/BasePopup.h"

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

class ShopCoinPopup final : public BasePopup {
public:
    static constexpr int kFreeCoins = 50;
    static constexpr float kCloseButtonDelay = 0.1f;
    static constexpr float kCloseButtonTime = 0.25f;

    // Authored (layout).
    engine::GameObject* btnClose = nullptr;
    engine::GameObject* coinAdsObj = nullptr;  // the free-coins button; the coins fly from it
    engine::ScrollRect* scrollRect = nullptr;

    ShopCoinPopup() { ScaleContainer = true; }

    void OnOpen() override;
    void OnClose() override;
    void OnBack() override { OnClickClose(); }
    void OnClickClose();
    void OnClickFreeAds();
    void OnBeginDrag();

    void Awake() override;
};
