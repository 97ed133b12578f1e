#pragma once
// The full-screen free-skin offer the level flow opens at some level loads: one skin of the
// store's pool for a video, or "lose it".
//
//   open:  fadeInPanel on; close and "lose it" at scale 0; when scaled in the close button grows
//          (0.25 s after 0.1 s); 2 s after opening "lose it" grows (0.2 s)
//   close: the base close; when it is done "lose it" goes back to 0 and fadeInPanel off
// The callbacks of the popup base are not run: it has no caller to report to.

#include "gameplay/IUnlockRandomPopup.h"
#include "ui/BasePopup.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class ItemSkin;
class UnlockRandomSkin;

class UnlockRandomPopup final : public BasePopup, public IUnlockRandomPopup {
public:
    static constexpr float kCloseButtonDelay = 0.1f;
    static constexpr float kCloseButtonTime = 0.25f;
    static constexpr float kLoseItDelay = 2.0f;
    static constexpr float kLoseItTime = 0.2f;

    // Authored (layout).
    engine::GameObject* btnClose = nullptr;
    engine::GameObject* btnGetIt = nullptr;
    engine::GameObject* btnLoseIt = nullptr;
    engine::GameObject* fadeInPanel = nullptr;
    engine::Image* icon = nullptr;
    UnlockRandomSkin* gameplayUnlockRandomItem = nullptr;

    // Runtime.
    ItemSkin* currentSkin = nullptr;

    bool CanOpen() const override;
    void OnOpen() override { OnOpen(nullptr, nullptr); }
    void OnOpen(Callback<> showComplete, Callback<> onUpdate) override;
    void OnClose() override { OnClose(nullptr); }
    void OnClose(Callback<> nextAction) override;
    void OnGetIt();
    void OnLoseIt();
    void OnClickClose();

    void Awake() override;
    void Start() override;

private:
    void TryGetRandomItem();
};
