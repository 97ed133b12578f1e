#pragma once
// Five stars after certain wins. Three stars or more bring up the rate button, which stores
// IsRated and opens the game's store page; one or two stars close the prompt at once, and it
// comes back at the next trigger level.
//
//   open:  close and rate buttons at scale 0, every star off; when the popup has scaled in the
//          close button grows over 0.25 s after 0.1 s, and only then does close work (~0.85 s)
//   star:  stars up to the chosen one on; < 3 closes; else the rate button grows (0.25 s
//          after 0.1 s)

#include <vector>

#include "engine/assets/AssetPath.h"
#include "ui/BasePopup.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class RatePopup final : public BasePopup {
public:
    static constexpr float kButtonDelay = 0.1f;
    static constexpr float kButtonTime = 0.25f;
    static constexpr int kRateFrom = 3;  // stars that lead to the store page

    // Authored (layout).
    engine::GameObject* btnClose = nullptr;
    engine::GameObject* btnRate = nullptr;
    std::vector<engine::Image*> listStar;  // left to right; each star's button gives its number
    engine::AssetPath starDisable;
    engine::AssetPath starEnable;

    // Runtime.
    bool allowClose = false;
    int starRating = 0;

    void OnOpen() override;
    void OnClickStar(int starID);
    void OnClickRate();
    void OnClickClose();
    void OnBack() override { OnClickClose(); }

    void Awake() override;
};
