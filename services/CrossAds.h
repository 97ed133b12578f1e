#pragma once
// A screen's cross-promotion slot. Showing the slot's object (the screen does when it opens)
// moves the one view of CrossAdsManager into `container`; hiding it, or its screen closing,
// hides the view while it is still there. A screen thus shows and hides cross promotion by
// showing and hiding its slot, without knowing the services.

#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

class CrossAds final : public engine::Component {
public:
    // Authored; the slot's own rectangle when not set.
    engine::RectTransform* container = nullptr;
    float scale = 1.0f;
    // Seconds from the show to the reveal of the video.
    float delayShow = 0.5f;

    void ShowCrossAds();
    // Only while the view is in this slot: it may have moved to the next screen already.
    void HideCrossAds();

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

private:
    engine::RectTransform* Container();
};
