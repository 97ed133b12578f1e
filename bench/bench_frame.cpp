// One full game frame (pointer, UI ray cast, components, routines, tweens and physics with contact
// dispatch; no drawing) on the busiest level while it plays its stored solution, against the bare
// Box2D step of the same world: every half second a copy of the scene's Box2D world (same bodies,
// shapes, joints, state and collision filter) is stepped on its own.

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/BenchLevels.h"
#include "bench/BenchWorld.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "tools/levels/LevelHost.h"
#include "tools/levels/LevelRef.h"
#include "tools/levels/SolutionScript.h"

namespace {

constexpr int kFrames = 600;
constexpr int kRounds = 3;

// The level with the most scene objects once loaded.
LevelRef BusiestLevel(LevelHost& host, const std::vector<LevelRef>& levels, size_t& objects) {
    // Expects at least one level, as front() on an empty list is undefined.
    LevelRef busiest = levels.front();
    objects = 0;
    for (const LevelRef& level : levels) {
        host.Load(level);
        // The second frame lets the previous level's objects go, so they are not counted towards
        // this one.
        host.Frame();
        host.Frame();
        // Strictly greater, so the first level wins a tie: counts of 120, 150 and 150 pick the
        // second level.
        if (host.GetScene().ObjectCount() > objects) {
            objects = host.GetScene().ObjectCount();
            busiest = level;
        }
    }
    return busiest;
}

benchworld::Times Round(LevelHost& host, const LevelRef& level,
                        const std::vector<std::string>& solution) {
    host.Load(level);
    host.Play(solution);
    return benchworld::TimeFrames(host.GetScene(), kFrames, [&host] { host.Frame(); });
}

}  // namespace

// With a level argument ("5", "bonus", "challenge:1") that level is timed instead of the busiest.
int main(int argc, char** argv) {
    engine::logging::SetMinLevel(engine::LogLevel::Warning);
    std::optional<std::vector<LevelRef>> found = BenchLevels(argc, argv, "bench_frame");
    if (!found) return 2;
    const std::vector<LevelRef>& levels = *found;
    LevelHost host(levels.front());
    if (!host.IsReady()) {
        std::fprintf(stderr, "bench_frame: the game did not start\n");
        return 1;
    }
    size_t objects = 0;
    const LevelRef level = BusiestLevel(host, levels, objects);
    std::string error;
    std::optional<std::string> text = engine::Assets::ReadText(level.AssetPath());
    std::optional<SolutionScript> solution =
        text ? SolutionScript::FromLevelText(*text, false, error) : std::nullopt;
    const std::vector<std::string> lines =
        solution ? solution->ScriptLines() : std::vector<std::string>{};

    benchworld::Times best{1e30, 1e30, 0};
    for (int round = 0; round < kRounds; ++round)
        benchworld::KeepBest(best, Round(host, level, lines));
    std::printf("level: %s\n", level.Name().c_str());
    std::printf("scene_objects: %zu\n", objects);
    std::printf("bodies: %d\n", best.bodies);
    std::printf("frames: %d (best of %d rounds, playing the stored solution)\n", kFrames, kRounds);
    std::printf("frame_us: %.2f\n", best.frameMicros);
    std::printf("box2d_step_us: %.2f\n", best.stepMicros);
    std::printf("ratio: %.3f\n", best.frameMicros / best.stepMicros);
    return 0;
}
