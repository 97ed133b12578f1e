// One frame of the endless runner while it is played (components, routines, the character
// controller and its trigger tracking, spawning and pooling, physics with contact dispatch; no
// drawing and no UI), against the bare Box2D step of the same world: every half second a copy of
// the scene's Box2D world is stepped on its own. The player taps every 0.7 s, so it jumps over
// some hazards and runs into others; a lost run is replayed at once.

#include <cstdio>

#include "app/Game.h"
#include "bench/BenchWorld.h"
#include "engine/assets/Prefab.h"
#include "engine/input/Input.h"
#include "engine/input/PointerState.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "minigame/DinoGameController.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 1800;
constexpr int kTapEvery = 42;  // frames
constexpr int kRounds = 3;

benchworld::Times Round(int& runs) {
    engine::Random::Shared().Seed(11);
    engine::Scene scene;
    engine::TweenManager::Of(scene);
    engine::PhysicsWorld::Of(scene);
    engine::GameObject* runner =
        engine::Prefab::Instantiate(engine::Prefab::Load("Endless/DinoGame"), scene);
    auto* game = runner ? runner->GetComponent<DinoGame::DinoGameController>() : nullptr;
    if (!game) return {};
    game->StartGame();
    game->isStarted = true;
    engine::PointerState& pointer = engine::Input::State();
    runs = 1;
    int frame = 0;
    const benchworld::Times times = benchworld::TimeFrames(
        scene, kFrames, [&] { scene.Tick(kFrame); },
        [&] {
            pointer.BeginFrame();
            if (frame++ % kTapEvery == 0) {
                pointer.Press({270.0f, 600.0f});
                pointer.Release({270.0f, 600.0f});
            }
            if (game->GameSpeed == 0.0f) {
                game->NewGame(false);
                ++runs;
            }
        });
    pointer.BeginFrame();
    scene.Quit();
    return times;
}

}  // namespace

int main() {
    engine::logging::SetMinLevel(engine::LogLevel::Warning);
    Game::RegisterAllComponents();
    benchworld::Times best{1e30, 1e30, 0};
    int runs = 0;
    for (int round = 0; round < kRounds; ++round) {
        const benchworld::Times t = Round(runs);
        if (runs == 0) {
            std::fprintf(stderr, "bench_runner: 'Endless/DinoGame' did not load\n");
            return 1;
        }
        benchworld::KeepBest(best, t);
    }
    std::printf("bodies: %d\n", best.bodies);
    std::printf("frames: %d (best of %d rounds, %d runs each)\n", kFrames, kRounds, runs);
    std::printf("frame_us: %.2f\n", best.frameMicros);
    std::printf("box2d_step_us: %.2f\n", best.stepMicros);
    std::printf("ratio: %.3f\n", best.frameMicros / best.stepMicros);
    return 0;
}
