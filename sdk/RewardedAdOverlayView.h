#pragma once
// Draws the rewarded video of a local ad network (Services::ActiveOverlay) over everything, and
// passes the player's taps on: a full-screen backdrop that takes every tap away from the game,
// the "video" panel (a tap is a click on the ad), a progress bar, the countdown, and the close
// button, which shows only once the ad may be closed. Put one on a persistent object of the
// game scene; it builds its own root canvas, "RewardedAdOverlay", and keeps it hidden while no
// ad is up. Scripted runs tap "RewardedAdOverlay/btnCloseAd".

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace sdk {

class RewardedAdOverlay;

class RewardedAdOverlayView final : public engine::Component {
public:
    // Above any canvas of the game.
    static constexpr int SortingOrder = 30000;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The root of the overlay's canvas; null before Awake.
    engine::GameObject* Root() const { return root.Get(); }

private:
    void Build();
    void Show(RewardedAdOverlay& overlay);

    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::Image> progress;
    engine::Ref<engine::GameObject> closeButton;
};

}  // namespace sdk
