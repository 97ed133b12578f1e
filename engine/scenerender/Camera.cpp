/*
 * Turns an object's position and a half-height into the view used to convert points between screen
 * and world. Enabling and disabling the component adds it to and removes it from the scene's
 * WorldRenderSystem, which also supplies the screen size and the main camera. The view is rebuilt
 * on each call, so conversions follow the object's current position.
 */
#include "engine/scenerender/Camera.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scenerender/WorldRenderSystem.h"

namespace engine {
namespace {

constexpr float kDefaultOrthographicSize = 5.0f;

}  // namespace

Camera::Camera(CameraDef def) : def(def) {}

Camera* Camera::Main() {
    Scene* scene = Scene::Current();
    WorldRenderSystem* system = scene ? scene->GetSystem<WorldRenderSystem>() : nullptr;
    return system ? system->MainCamera() : nullptr;
}

void Camera::SetOrthographicSize(float size) {
    // The negated test also refuses NaN, which a plain size <= 0 would let through. The old size
    // stays.
    if (!(size > 0.0f)) {
        LogError("Camera on '" + GetGameObject().Name() + "': orthographic size " +
                 std::to_string(size) + " refused, it must be above 0");
        return;
    }
    def.orthographicSize = size;
}

Vec2 Camera::Position() const {
    return GetTransform().Position().xy();
}

Vec2 Camera::ScreenSize() const {
    return WorldRenderSystem::Of(GetScene()).ScreenSize();
}

float Camera::Aspect() const {
    Vec2 size = ScreenSize();
    // A zero height yields 1 instead of a division by zero.
    return size.y > 0 ? size.x / size.y : 1.0f;
}

CameraView Camera::View() const {
    return View(ScreenSize());
}

CameraView Camera::View(Vec2 screenSize) const {
    return CameraView{
        .position = Position(), .orthographicSize = def.orthographicSize, .screenSize = screenSize};
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    return engine::ScreenToWorld(View(), screen);
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return engine::WorldToScreen(View(), world);
}

void Camera::OnEnable() {
    // The constructor stores its def unchecked, so a bad size is replaced here, before the render
    // system gets the camera.
    if (!(def.orthographicSize > 0.0f)) {
        LogError("Camera on '" + GetGameObject().Name() + "': field orthographicSize is " +
                 std::to_string(def.orthographicSize) + ", it must be above 0; using 5");
        def.orthographicSize = kDefaultOrthographicSize;
    }
    WorldRenderSystem::Of(GetScene()).AddCamera(*this);
}

void Camera::OnDisable() {
    if (WorldRenderSystem* system = GetScene().GetSystem<WorldRenderSystem>())
        system->RemoveCamera(*this);
}

}  // namespace engine
