#pragma once
// Invisible walls that enclose exactly what the main camera shows at its default size: on the
// first frame the four box colliders are sized and placed just outside the visible edges.

#include "engine/scene/Component.h"

namespace engine {
class BoxCollider2D;
}

class BoundsCollider : public engine::Component {
public:
    // Authored.
    engine::BoxCollider2D* top = nullptr;
    engine::BoxCollider2D* bottom = nullptr;
    engine::BoxCollider2D* left = nullptr;
    engine::BoxCollider2D* right = nullptr;
    float thickness = 0.25f;  // units

    void Start() override;
    bool WantsUpdates() const override { return false; }
};
