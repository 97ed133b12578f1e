/*
 * Runs once in Awake and scales the object's starting height by the design aspect divided by the
 * actual one.
 */
#include "gameplay/GroundDynamic.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scenerender/WorldRenderSystem.h"

namespace {
// The aspect (width / height) the levels are laid out for.
constexpr float kDesignAspect = 9.0f / 16.0f;
}  // namespace

void GroundDynamic::Awake() {
    const auto* render = GetScene().GetSystem<engine::WorldRenderSystem>();
    const engine::Vec2 screen = render ? render->ScreenSize() : engine::Vec2{540.0f, 960.0f};
    if (!(screen.x > 0.0f) || !(screen.y > 0.0f)) return;
    const float aspect = screen.x / screen.y;
    engine::Transform& transform = GetTransform();
    const engine::Vec3 start = transform.Position();
    const float y = start.y * kDesignAspect / aspect;
    // With start.y = -4, a 9:18 screen gives -4 * 0.5625 / 0.5 = -4.5, which is used; a 3:4 screen
    // gives -3, so -4 is kept.
    transform.SetPosition(engine::Vec3{start.x, y > start.y ? start.y : y, 0.0f});
}
