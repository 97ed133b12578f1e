#pragma once
// What the runner's three spawners share. While active, a spawner waits for the run to start,
// then spawns after its first delay and again every interval; the interval is drawn once per
// activation, uniformly in [minSpawnRate, maxSpawnRate] seconds. A spawn takes one of
// `_templates`, picked uniformly, from the runner's pool, unrotated and active, as a child of the
// spawner. Switching the spawner off cancels what is scheduled. A spawner with no templates
// says so once and stays idle.
//
//   spawner           first delay                        where
//   SpawnerObstacle   0 (at once when the run starts)     _spawnPosition + the template's position
//   SpawnerBird       uniform in [min, max]               _spawnPosition + the template's position
//   SpawnerCloud      uniform in [min, max]               the spawner's position now + the
//                                                         template's, y moved by ±0.5 at random

#include <vector>

#include "engine/assets/AssetPath.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace DinoGame {

class Spawner : public engine::Component {
public:
    // Authored.
    std::vector<engine::AssetPath> _templates;  // prefabs of the spawned objects
    float minSpawnRate = 1.0f;                  // seconds
    float maxSpawnRate = 2.0f;

    // The spawner's world position when it was created.
    engine::Vec3 _spawnPosition;

    void Awake() override;
    void OnEnable() override;
    bool WantsUpdates() const override { return false; }

    void Spawn();

protected:
    virtual const char* KindName() const = 0;
    virtual float FirstDelay() const = 0;
    // Where a template whose own position is `templatePosition` appears.
    virtual engine::Vec2 SpawnPositionFor(engine::Vec2 templatePosition) const = 0;
    float DrawRate() const;

private:
    engine::Routine Run();
    bool hasWarned = false;
};

class SpawnerObstacle final : public Spawner {
protected:
    const char* KindName() const override { return "SpawnerObstacle"; }
    float FirstDelay() const override { return 0.0f; }
    engine::Vec2 SpawnPositionFor(engine::Vec2 templatePosition) const override;
};

class SpawnerBird final : public Spawner {
protected:
    const char* KindName() const override { return "SpawnerBird"; }
    float FirstDelay() const override { return DrawRate(); }
    engine::Vec2 SpawnPositionFor(engine::Vec2 templatePosition) const override;
};

class SpawnerCloud final : public Spawner {
public:
    static constexpr float kHeightJitter = 0.5f;

protected:
    const char* KindName() const override { return "SpawnerCloud"; }
    float FirstDelay() const override { return DrawRate(); }
    engine::Vec2 SpawnPositionFor(engine::Vec2 templatePosition) const override;
};

}  // namespace DinoGame
