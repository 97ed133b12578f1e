#pragma once
// Scales a canvas with the screen: the layout is authored at the reference resolution, and the
// canvas unit is made `scale` pixels, blending between fitting the width and fitting the height
// in log space, as the common engines do:
//
//   scale = exp(lerp(log(screenW / refW), log(screenH / refH), matchWidthOrHeight))
//
// The canvas is then screen / scale units large: matching the width keeps refW units across.

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

namespace detail {
struct UIRegistration;
}

struct CanvasScalerDef {
    Vec2 referenceResolution{1080.0f, 1920.0f};  // canvas units, both > 0
    float matchWidthOrHeight = 0.0f;             // 0: match the width, 1: the height
};

class CanvasScaler final : public Component {
public:
    explicit CanvasScaler(CanvasScalerDef def = {});

    // Pixels per canvas unit for `screen` pixels; 1 when a size is not positive.
    static float ScaleFor(Vec2 screen, Vec2 referenceResolution, float matchWidthOrHeight);
    float ScaleFor(Vec2 screen) const;

    Vec2 ReferenceResolution() const { return def.referenceResolution; }
    // Sizes that are not positive are refused (logged).
    void SetReferenceResolution(Vec2 resolution);
    float MatchWidthOrHeight() const { return def.matchWidthOrHeight; }
    // Clamped to 0..1.
    void SetMatchWidthOrHeight(float match);

    // Authored values out of range are logged and replaced.
    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    friend struct detail::UIRegistration;
    CanvasScalerDef def;
};

}  // namespace engine
