/*
 * Moves its object left by the controller's GameSpeed and removes it past a limit that Start
 * measures once.
 */
#include "minigame/Despawn.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scenerender/Camera.h"
#include "engine/time/Clock.h"
#include "gameplay/ObjectPoolManager.h"
#include "minigame/DinoGameController.h"

namespace DinoGame {

void Despawn::Start() {
    const engine::Camera* camera = engine::Camera::Main();
    // Screen x 0 turned into world x. Without a main camera -5 stands in, which puts leftEdge at
    // -7.
    const float edge = camera ? camera->ScreenToWorld({0.0f, 0.0f}).x : -5.0f;
    leftEdge = edge - kMargin;
}

void Despawn::Update() {
    DinoGameController* controller = DinoGameController::Instance;
    if (!controller || !controller->isStarted) return;
    engine::Transform& transform = GetTransform();
    engine::Vec3 position = transform.Position();
    position.x -= controller->GameSpeed * engine::Clock::Main().UnscaledDeltaTime();
    transform.SetPosition(position);
    if (position.x >= leftEdge) return;
    // The pool takes the object back when the controller has one; otherwise it is destroyed.
    if (controller->objectPoolManager) {
        controller->objectPoolManager->DespawnObject(&GetGameObject());
    } else {
        GetScene().Destroy(&GetGameObject());
    }
}

}  // namespace DinoGame
