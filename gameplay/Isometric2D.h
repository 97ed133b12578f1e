#pragma once
// Depth sorting for the room screen: the lower an object stands, the later it is drawn. Sets the
// drawing order of the renderer on the same object when enabled, and every frame if asked.

#include "engine/scene/Component.h"

namespace engine {
class Renderer;
}

class Isometric2D : public engine::Component {
public:
    // Authored.
    float offset = 0.0f;  // added to the order before it is cut to an integer
    bool runOnUpdate = false;

    // Runtime.
    engine::Renderer* thisRenderer = nullptr;

    // The order for an object standing at world height `y`: the integer part of
    // 5000 - y + offset, the lowest integer for a value out of range.
    static int SortingOrderAt(float y, float offset);

    void OnEnable() override;
    void Update() override;

private:
    void Apply();
};
