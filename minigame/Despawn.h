#pragma once
// Carries a spawned object (obstacle, bird, cloud) leftwards at the world speed while the run
// is on, and gives it back to the runner's pool once it is 2 units past the screen's left edge.
// It moves on real frame time, so a slow frame does not slow the world's pass by.

#include "engine/scene/Component.h"

namespace DinoGame {

class Despawn : public engine::Component {
public:
    static constexpr float kMargin = 2.0f;  // units beyond the left edge

    float leftEdge = 0.0f;  // world x, set on the first frame

    void Start() override;
    void Update() override;
};

}  // namespace DinoGame
