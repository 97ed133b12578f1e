#pragma once
// Keeps colliders from colliding with each other: every pair among this object and its children
// when it starts, and this object's collider with any "Player" collider it touches afterwards.

#include "engine/scene/Component.h"

class IgnoreCollision : public engine::Component {
public:
    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    bool WantsUpdates() const override { return false; }
};
