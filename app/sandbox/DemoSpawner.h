#pragma once
// The sandbox's button: each press drops a new ball from the top of the scene.

#include "engine/assets/AssetPath.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

class DemoSpawner : public engine::Component {
public:
    engine::Button* button = nullptr;
    engine::AssetPath ball;

    int Spawned() const { return spawned; }

    void Start() override;
    bool WantsUpdates() const override { return false; }

    static void Register();

private:
    void Spawn();
    int spawned = 0;
};
