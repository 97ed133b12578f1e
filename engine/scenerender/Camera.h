#pragma once
// The orthographic game camera: it shows the world around its object's position (x, y; z only
// keeps it in front), orthographicSize world units above and below the centre, and fills the
// screen with its background colour behind everything. The screen size is the one the scene's
// WorldRenderSystem was last given (the device's frame at each draw).

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/CameraView.h"
#include "engine/scene/Component.h"

namespace engine {

namespace detail {
struct SceneRenderInternals;
}

struct CameraDef {
    float orthographicSize = 5.0f;                 // half the visible height, world units, > 0
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};  // alpha is ignored
};

class Camera final : public Component {
public:
    explicit Camera(CameraDef def = {});

    // The running scene's main camera: the first switched-on camera whose object is tagged
    // "MainCamera", else the first switched-on camera; null when there is none.
    static Camera* Main();

    float OrthographicSize() const { return def.orthographicSize; }
    // Sizes at or below zero are refused (logged).
    void SetOrthographicSize(float size);
    Color BackgroundColor() const { return def.backgroundColor; }
    void SetBackgroundColor(Color color) { def.backgroundColor = color; }

    // World point at the centre of the screen.
    Vec2 Position() const;
    Vec2 ScreenSize() const;
    // Width over height of the screen.
    float Aspect() const;
    CameraView View() const;
    CameraView View(Vec2 screenSize) const;

    // Screen pixels (origin top-left, y down) to world units and back, at the current screen size.
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

private:
    friend struct detail::SceneRenderInternals;
    friend class WorldRenderSystem;

    CameraDef def;
    bool isListed = false;
};

}  // namespace engine
