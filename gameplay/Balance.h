#pragma once
// Keeps a ragdoll part upright: every frame it turns the body a share of the way towards
// targetRotation, by the shortest angle.

#include "engine/scene/Component.h"

namespace engine {
class Rigidbody2D;
}

class Balance : public engine::Component {
public:
    // Authored.
    float targetRotation = 0.0f;  // degrees
    engine::Rigidbody2D* rb = nullptr;
    float force = 0.0f;  // share of the remaining angle closed per second (1/s)

    // The signed difference from `current` to `target`, in -180..180 degrees.
    static float DeltaAngle(float current, float target);

    void Update() override;
};
