/*
 * Moves the character with gravity and jumps, starts the run on the first tap and ends it on
 * touching an obstacle. direction is a velocity carried from frame to frame; Update changes it and
 * then hands the step to the character controller.
 */
#include "minigame/Player.h"

#include "audio/SoundController.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/CharacterController2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "gameplay/InputUtil.h"
#include "minigame/DinoGameController.h"

namespace DinoGame {

namespace {
const engine::Vec2 kDown{0.0f, -1.0f};
const engine::Vec2 kUp{0.0f, 1.0f};
}  // namespace

void Player::Awake() {
    if (!character) character = GetGameObject().GetComponent<engine::CharacterController2D>();
    if (!character)
        engine::LogError("Player on '" + GetGameObject().Path() +
                         "' has no CharacterController2D; it cannot move");
}

void Player::OnEnable() {
    // Drops the velocity left from the last run, which would otherwise carry into the next.
    direction = {};
}

void Player::Update() {
    if (!character) return;
    const float dt = engine::Clock::Main().DeltaTime();
    direction += kDown * (gravity * dt);
    if (character->IsGrounded()) {
        // Pressed down a little every frame, so the ground check keeps meeting the ground.
        direction = kDown;
        DinoGameController* controller = DinoGameController::Instance;
        // Taps count only on the ground and off the UI, so there is no jump in mid-air and a
        // button press does not start the run.
        if (controller && engine::Input::GetPointerDown() && !InputUtil::CheckTouchUI()) {
            if (controller->isStarted) {
                direction = kUp * jumpForce;
                if (SoundController* sound = SoundController::instance)
                    sound->PlayAudioClip(jumpSound);
            } else {
                // The first tap only starts the run; jumping begins with the next one.
                controller->isStarted = true;
            }
        }
    }
    character->Move(direction * dt);
}

void Player::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.CompareTag(ObstacleTag)) return;
    if (DinoGameController* controller = DinoGameController::Instance) controller->GameOver();
}

}  // namespace DinoGame
