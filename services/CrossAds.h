#pragma once
// A screen's cross-promotion slot: the screen shows it when it opens and hides it when it
// closes; the one view of CrossAdsManager then moves into `container`.

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class CrossAds final : public engine::Component {
public:
    // Authored; the slot's own rectangle when not set.
    engine::RectTransform* container = nullptr;
    float scale = 1.0f;
    // Seconds from the show to the reveal of the video.
    float delayShow = 0.5f;

    void ShowCrossAds();
    void HideCrossAds();
    // The slot on `slot` (a screen's authored object), when there is one.
    static void ShowIn(engine::GameObject* slot);
    static void HideIn(engine::GameObject* slot);

    bool WantsUpdates() const override { return false; }

private:
    engine::RectTransform* Container();
};
