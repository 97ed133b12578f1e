#pragma once
// Camera fit, placed on the camera's object: when created it widens the orthographic view by
// the design aspect over the screen's aspect, so a screen narrower than the design still shows
// the whole design width. The view never shrinks below its authored size.

#include "engine/scene/Component.h"

namespace engine {
class Camera;
class CanvasScaler;
}  // namespace engine

class ResponsiveView : public engine::Component {
public:
    // Authored: the scaler whose reference resolution is the design size.
    engine::CanvasScaler* UICanvas = nullptr;

    engine::Camera* c = nullptr;  // found on the same object

    // 1 / ((screen w / h) / (reference w / h)); 1 for a size that is not positive.
    static float Factor(float screenWidth, float screenHeight, float referenceWidth,
                        float referenceHeight);

    void Awake() override;
    bool WantsUpdates() const override { return false; }
};
