#pragma once
// The runner's character, moved by a character controller. Every frame gravity pulls it down;
// on the ground it is pressed down gently and a tap (not over a button) jumps, or, before the
// run has started, starts the run without a jump. There is no jump in the air. Entering a
// trigger tagged "DinoObstacle" ends the run.

#include "engine/assets/AssetPath.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {
class CharacterController2D;
class Collider2D;
}  // namespace engine

namespace DinoGame {

class Player : public engine::Component {
public:
    static constexpr const char* ObstacleTag = "DinoObstacle";

    // Authored.
    engine::CharacterController2D* character = nullptr;  // on this object when not set
    float jumpForce = 8.0f;                              // upward speed of a jump, units/s
    float gravity = 19.62f;                              // units/s²
    engine::AssetPath jumpSound;

    // Runtime: the velocity the character is moved with, units/s.
    engine::Vec2 direction;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace DinoGame
