#pragma once
// Marks a spawned hazard: a game over destroys every live one. Back in the pool, it forgets
// where it was, so the next spawn places it afresh.

#include "engine/scene/Component.h"
#include "gameplay/ObjectPoolManager.h"

namespace DinoGame {

class Obstacle : public engine::Component, public ObjectPooling::IDespawnedPoolObject {
public:
    void ReturnedToPool() override;
    bool WantsUpdates() const override { return false; }
};

}  // namespace DinoGame
