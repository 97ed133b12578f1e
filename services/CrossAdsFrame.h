#pragma once
// The cross-promotion view ("CrossAds/CrossAds"): a framed box with the promoted game's looping
// video and its name; a tap anywhere on it runs OnClickCross.

#include <functional>

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class CrossAdsFrame final : public engine::Component {
public:
    // Authored.
    engine::GameObject* parent = nullptr;
    engine::Text* textGameName = nullptr;
    engine::GameObject* viewFrame = nullptr;
    engine::GameObject* objCrossAds = nullptr;
    // How the frame grows in when it is revealed.
    engine::Ease curveIn = engine::Ease::OutBack;

    std::function<void()> OnClickCross;

    void ClickCrossAds();

    void Start() override;
    bool WantsUpdates() const override { return false; }
};
