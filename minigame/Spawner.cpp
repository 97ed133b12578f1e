/*
 * Runs the timed spawning behind the runner's obstacles, birds and clouds. Awake fixes the start
 * position and repairs the rates, then OnEnable starts a routine that waits for the run and calls
 * Spawn repeatedly. The subclasses supply only the first delay, the position rule and a name for
 * the log.
 */
#include "minigame/Spawner.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Prefab.h"
#include "engine/assets/PrefabAsset.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "gameplay/ObjectPoolManager.h"
#include "minigame/DinoGameController.h"

namespace DinoGame {

namespace {

// The template root's own position, as its prefab places it.
engine::Vec2 TemplatePosition(const engine::AssetPath& path) {
    // A prefab that does not load gives a zero offset.
    auto asset = engine::Prefab::Load(path.path);
    return asset ? asset->root.position.xy() : engine::Vec2{};
}

}  // namespace

void Spawner::Awake() {
    _spawnPosition = GetTransform().Position();
    // The finite checks come first because a NaN would pass both comparisons. Both rates are
    // replaced together: min 3 with max 2 becomes 1 and 2.
    if (!std::isfinite(minSpawnRate) || !std::isfinite(maxSpawnRate) || minSpawnRate <= 0.0f ||
        maxSpawnRate < minSpawnRate) {
        engine::LogWarning(std::string(KindName()) + " on '" + GetGameObject().Path() +
                           "': spawn rates must be positive with min <= max; using 1 to 2 s");
        minSpawnRate = 1.0f;
        maxSpawnRate = 2.0f;
    }
}

void Spawner::OnEnable() {
    if (_templates.empty()) {
        if (!hasWarned)
            engine::LogWarning(std::string(KindName()) + " on '" + GetGameObject().Path() +
                               "' has no templates; it spawns nothing");
        hasWarned = true;
        return;
    }
    StartRoutine(Run());
}

float Spawner::DrawRate() const {
    return engine::Random::Shared().Range(minSpawnRate, maxSpawnRate);
}

engine::Routine Spawner::Run() {
    co_await engine::WaitUntil(
        [] { return DinoGameController::Instance && DinoGameController::Instance->isStarted; });
    // Drawn separately from a random FirstDelay: a bird delay of 1.4 s and an interval of 1.7 s
    // spawn at about 1.4, 3.1 and 4.8 s into the run.
    const float interval = DrawRate();
    co_await engine::Wait(FirstDelay());
    for (;;) {
        Spawn();
        co_await engine::Wait(interval);
    }
}

void Spawner::Spawn() {
    DinoGameController* controller = DinoGameController::Instance;
    // Spawn is public, so it checks for itself; an empty list would leave no valid index to pick.
    if (_templates.empty() || !controller || !controller->objectPoolManager) return;
    const int pick = engine::Random::Shared().Range(0, static_cast<int>(_templates.size()));
    const engine::AssetPath& path = _templates[static_cast<size_t>(pick)];
    engine::GameObject* object = controller->objectPoolManager->SpawnObject(
        path, SpawnPositionFor(TemplatePosition(path)), 0.0f, true);
    if (object) object->SetParent(&GetGameObject(), true);
}

engine::Vec2 SpawnerObstacle::SpawnPositionFor(engine::Vec2 templatePosition) const {
    // A spawner created at (10, -2) and a template at (0, 0.5) give (10, -1.5), even if the
    // spawner has moved since.
    return _spawnPosition.xy() + templatePosition;
}

engine::Vec2 SpawnerBird::SpawnPositionFor(engine::Vec2 templatePosition) const {
    return _spawnPosition.xy() + templatePosition;
}

engine::Vec2 SpawnerCloud::SpawnPositionFor(engine::Vec2 templatePosition) const {
    const float jitter = engine::Random::Shared().Range(-kHeightJitter, kHeightJitter);
    return GetTransform().Position().xy() + templatePosition + engine::Vec2{0.0f, jitter};
}

}  // namespace DinoGame
