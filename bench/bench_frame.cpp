// One full game frame (logic and physics, no drawing) on the busiest level, against the bare
// physics step of the same world, both measured in this run. Target: at most 1.5.

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "bench/LevelBench.h"
#include "engine/assets/Assets.h"
#include "engine/physics/PhysicsWorld.h"
#include "gameplay/GameController.h"
#include "gameplay/Level.h"
#include "gameplay/Stickman.h"

namespace {
template <typename F>
double BestMicroseconds(int rounds, int reps, F&& body) {
    double best = 1e30;
    for (int r = 0; r < rounds; ++r) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < reps; ++i) body();
        auto end = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::micro>(end - start).count() / reps);
    }
    return best;
}
}  // namespace

int main() {
    LevelBench bench;
    int busiest = 1;
    size_t most = 0;
    for (int id = 1; id <= 80; ++id) {
        if (!engine::Assets::Exists("Levels/Level_" + std::to_string(id), ".json")) continue;
        bench.Load(id);
        if (bench.LevelObjectCount() > most) {
            most = bench.LevelObjectCount();
            busiest = id;
        }
    }
    bench.Load(busiest);
    bench.Frames(120);  // traps and obstacles into their cycles
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(bench.GetScene());
    // The ragdoll in flight, as in play: each timed block starts with a swipe straight up, so it
    // lands where it stood, clear of the level's traps.
    auto fling = [] {
        Level* level = GameController::instance ? GameController::instance->currentLevel : nullptr;
        if (level && level->stickman) level->stickman->Move({0.0f, 8.0f});
    };
    // 60 frames cover 50 physics steps: time per frame against time per step.
    const double frameUs = BestMicroseconds(5, 60, [&, n = 0]() mutable {
        if (n++ % 60 == 0) fling();
        bench.Frames(1);
    });
    const double stepUs = BestMicroseconds(5, 50, [&, n = 0]() mutable {
        if (n++ % 50 == 0) fling();
        physics.FixedStep(0.02f);
    });
    std::printf("busiest level: %d (%zu objects)\n", busiest, most);
    std::printf("game frame us: %.2f\n", frameUs);
    std::printf("physics step us: %.2f\n", stepUs);
    std::printf("ratio: %.3f\n", frameUs / stepUs);
    return 0;
}
