// One frame of the endless runner while it is played (components, routines, the character
// controller and its trigger tracking, spawning and pooling, physics with contact dispatch; no
// drawing and no UI), against the bare Box2D step of the same world: every half second a copy of
// the scene's Box2D world is stepped on its own. The player taps every 0.7 s, so it jumps over
// some hazards and runs into others; a lost run is replayed at once.

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "app/Game.h"
#include "bench/WorldCopy.h"
#include "engine/assets/Prefab.h"
#include "engine/input/Input.h"
#include "engine/input/PointerState.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/Internals.h"
#include "engine/physics/detail/WorldImpl.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "minigame/DinoGameController.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kStep = 0.02f;
constexpr int kVelocityIterations = 8;  // the engine's own counts (PhysicsWorldDef)
constexpr int kPositionIterations = 3;
constexpr int kFrames = 1800;
constexpr int kTapEvery = 42;  // frames
constexpr int kCopyEvery = 30;
constexpr int kStepsPerCopy = 25;
constexpr int kRounds = 3;

double Micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

struct Times {
    double frameMicros = 0.0;
    double stepMicros = 0.0;
    int bodies = 0;
    int runs = 0;
};

Times Round() {
    engine::Random::Shared().Seed(11);
    engine::Scene scene;
    engine::TweenManager::Of(scene);
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(scene);
    engine::GameObject* runner =
        engine::Prefab::Instantiate(engine::Prefab::Load("Endless/DinoGame"), scene);
    auto* game = runner ? runner->GetComponent<DinoGame::DinoGameController>() : nullptr;
    if (!game) return {};
    game->StartGame();
    game->isStarted = true;
    engine::PointerState& pointer = engine::Input::State();
    b2World& world = engine::detail::Internals::Of(physics).Box2D();
    b2ContactFilter* filter = &engine::detail::Internals::Of(physics);
    Clock::duration frames{}, steps{};
    int stepCount = 0;
    Times t;
    t.runs = 1;
    for (int i = 0; i < kFrames; ++i) {
        pointer.BeginFrame();
        if (i % kTapEvery == 0) {
            pointer.Press({270.0f, 600.0f});
            pointer.Release({270.0f, 600.0f});
        }
        const auto start = Clock::now();
        scene.Tick(kFrame);
        frames += Clock::now() - start;
        if (game->GameSpeed == 0.0f) {
            game->NewGame(false);
            ++t.runs;
        }
        if (i % kCopyEvery != kCopyEvery - 1) continue;
        std::unique_ptr<b2World> copy = CopyWorld(world, filter);
        t.bodies = std::max(t.bodies, copy->GetBodyCount());
        const auto stepStart = Clock::now();
        for (int s = 0; s < kStepsPerCopy; ++s)
            copy->Step(kStep, kVelocityIterations, kPositionIterations);
        steps += Clock::now() - stepStart;
        stepCount += kStepsPerCopy;
    }
    pointer.BeginFrame();
    scene.Quit();
    t.frameMicros = Micros(frames) / kFrames;
    t.stepMicros = Micros(steps) / stepCount;
    return t;
}

}  // namespace

int main() {
    engine::logging::SetMinLevel(engine::LogLevel::Warning);
    Game::RegisterAllComponents();
    Times best{1e30, 1e30, 0, 0};
    for (int round = 0; round < kRounds; ++round) {
        const Times t = Round();
        if (t.runs == 0) {
            std::fprintf(stderr, "bench_runner: 'Endless/DinoGame' did not load\n");
            return 1;
        }
        best.frameMicros = std::min(best.frameMicros, t.frameMicros);
        best.stepMicros = std::min(best.stepMicros, t.stepMicros);
        best.bodies = std::max(best.bodies, t.bodies);
        best.runs = t.runs;
    }
    std::printf("bodies: %d\n", best.bodies);
    std::printf("frames: %d (best of %d rounds, %d runs each)\n", kFrames, kRounds, best.runs);
    std::printf("frame_us: %.2f\n", best.frameMicros);
    std::printf("box2d_step_us: %.2f\n", best.stepMicros);
    std::printf("ratio: %.3f\n", best.frameMicros / best.stepMicros);
    return 0;
}
