/*
 * Steps a sprite renderer through its frames in a routine started on each enable and paced by the
 * runner's GameSpeed.
 */
#include "minigame/AnimatedSprite.h"

#include "engine/scene/GameObject.h"
#include "engine/scenerender/SpriteRenderer.h"
#include "minigame/DinoGameController.h"

namespace DinoGame {

void AnimatedSprite::Awake() {
    if (!spriteRenderer) spriteRenderer = GetGameObject().GetComponent<engine::SpriteRenderer>();
}

void AnimatedSprite::OnEnable() {
    // Animate takes a remainder by the list's size, so it must not start with an empty list.
    if (!sprites.empty() && spriteRenderer) StartRoutine(Animate());
}

engine::Routine AnimatedSprite::Animate() {
    co_await engine::WaitUntil(
        [] { return DinoGameController::Instance && DinoGameController::Instance->isStarted; });
    for (;;) {
        frame = (frame + 1) % static_cast<int>(sprites.size());
        spriteRenderer->SetSprite(sprites[static_cast<size_t>(frame)]);
        const DinoGameController* controller = DinoGameController::Instance;
        if (!controller || !(controller->GameSpeed > 0.0f)) co_return;
        // At GameSpeed 5 a frame stays 0.2 s, at 10 only 0.1 s.
        co_await engine::Wait(1.0f / controller->GameSpeed);
    }
}

}  // namespace DinoGame
