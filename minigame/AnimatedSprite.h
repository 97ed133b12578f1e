#pragma once
// Flip-book frames (the character's run, a bird's wings). Once the run has started, each step
// shows the next frame, wrapping at the end, and the next step follows 1 / GameSpeed seconds
// later, so the animation quickens with the world; at speed 0 it stops. Switching off pauses
// it; the count goes on from where it stopped. The first step shows frame 1.

#include <vector>

#include "engine/assets/AssetPath.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace DinoGame {

class AnimatedSprite : public engine::Component {
public:
    // Authored.
    std::vector<engine::AssetPath> sprites;
    engine::SpriteRenderer* spriteRenderer = nullptr;  // on this object when not set

    int frame = 0;

    void Awake() override;
    void OnEnable() override;
    bool WantsUpdates() const override { return false; }

private:
    engine::Routine Animate();
};

}  // namespace DinoGame
