#pragma once
// Moves and zooms the game camera onto a point (after a win).

#include "core/Callback.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

class CameraZoom : public engine::Component {
public:
    static constexpr float kCameraDepth = -10.0f;

    // Authored.
    engine::Camera* cam = nullptr;
    float zoomDuration = 0.5f;  // seconds

    // Tweens the orthographic size to `newZoom` and the camera to (target.x, target.y, -10) over
    // zoomDuration with the default easing; `callback` runs when the move completes.
    void HandleZoom(float newZoom, engine::Vec3 target, Callback<> callback = nullptr);

    bool WantsUpdates() const override { return false; }
};
