#pragma once
// One collectible indicator on the play screen, made from "Items/ItemCollectSuggest": shows the
// item's suggestion picture until the item is collected, then lights up with the item's picture.

#include "engine/assets/AssetPath.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

class ItemCollectSuggest : public engine::Component {
public:
    static constexpr float kMaxSide = 75.0f;  // canvas units of the indicator's larger side

    engine::Image* image = nullptr;  // authored; else the Image on this object
    engine::AssetPath spriteDisable;
    engine::AssetPath spriteEnable;

    void InitData(const engine::AssetPath& sEnable, const engine::AssetPath& sDisable);
    void EnableImage();
    void ResizeItemCollectSuggest(engine::Image& target);
    static float CaculateRatioImageContent(engine::Vec2 rect);

    // Where a flying item aims: the indicator's on-screen centre seen through the main camera,
    // or its transform's position when there is no camera or UI to ask.
    engine::Vec3 WorldPosition() const;

    void Awake() override;
    bool WantsUpdates() const override { return false; }
};
