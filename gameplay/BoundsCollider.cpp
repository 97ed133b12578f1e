/*
 * Fits four box colliders around the main camera's view once, at start; a later change of camera
 * size or aspect does not move them.
 */
#include "gameplay/BoundsCollider.h"

#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scenerender/Camera.h"

namespace {

// The bottom, left and right walls keep this thickness whatever is authored.
constexpr float kFixedThickness = 0.25f;

void Place(engine::BoxCollider2D* wall, engine::Vec2 size, engine::Vec2 offset) {
    if (!wall) return;
    wall->SetSize(size);
    wall->SetOffset(offset);
}

}  // namespace

void BoundsCollider::Start() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        engine::LogWarning("BoundsCollider on '" + GetGameObject().Name() +
                           "': no main camera, the walls keep their authored sizes");
        return;
    }
    // OrthographicSize is half the view height: size 5 and aspect 0.5 give h = 10 and w = 5.
    const float h = 2.0f * camera->OrthographicSize();
    const float w = h * camera->Aspect();
    const float t = thickness;
    // With t = 0.25 and h = 10 the top wall is centred at 5.125, so its lower face lies on the
    // view's edge at 5. The extra 2 * t of length closes the corners.
    Place(top, {w + 2 * t, t}, {0, h / 2 + t / 2});
    Place(bottom, {w + 2 * t, kFixedThickness}, {0, -h / 2 - t / 2});
    Place(left, {kFixedThickness, h + 2 * t}, {-w / 2 - t / 2, 0});
    Place(right, {kFixedThickness, h + 2 * t}, {w / 2 + t / 2, 0});
}
