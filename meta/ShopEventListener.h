#pragma once
// Dresses one display of the stickman (the ragdoll's body or head skeleton in a level, a preview
// on a screen) in the worn body skin and hat, and again on every "On_Skin_Changed".
//
//   body display: the tint lists take the skin's SkinColor; the skeleton (world, or UI for a
//                 preview) takes the skin's SkinName
//   head display: the tint lists likewise; slot "hat" of the skeleton shows "hat/<HatID>", or
//                 nothing for HatID 0
// A skin or hat the skeleton does not have is logged once and the display stays without it.
// Each activation dresses the display 0.01 s later, so one switched on late catches up.

#include <vector>

#include "core/Callback.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine
class SkeletonGraphic;

class ShopEventListener final : public engine::Component {
public:
    static constexpr float kDressDelay = 0.01f;

    // Authored (layout).
    std::vector<engine::SpriteRenderer*> skinSprites;
    std::vector<engine::Image*> skinImages;
    bool isHead = false;

    void UpdateData();

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    engine::SkeletonAnimation* skeletonAnimation = nullptr;
    SkeletonGraphic* skeletonGraphic = nullptr;
    Callback<> onSkinChanged;
    bool isListening = false;
};
