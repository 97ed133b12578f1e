#pragma once
// The bonus level's double-coins pickup: touching it asks for a rewarded video; when the video
// pays out, the coins collected so far on this level fly into the balance `multifly` times over.

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

class ItemBonusReward : public engine::Component {
public:
    int multifly = 2;                          // authored
    engine::ParticleSystem* effect = nullptr;  // authored
    bool isCollected = false;

    void Collect();

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    bool WantsUpdates() const override { return false; }
};
