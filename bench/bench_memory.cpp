// Resident memory after reloading the same level 500 times against after 10: a level that leaks
// (objects, prefab or sprite caches, routines, tweens, timers left behind) grows with every
// reload. Each reload is LoadLevel and two frames, so the old level's objects are destroyed and
// the new one has started.

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include "bench/BenchLevels.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "tools/levels/LevelHost.h"
#include "tools/levels/LevelRef.h"

namespace {

constexpr int kFewReloads = 10;
constexpr int kManyReloads = 500;

long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void Reload(LevelHost& host, const LevelRef& level, int times) {
    for (int i = 0; i < times; ++i) {
        host.Load(level);
        host.Frame();
        host.Frame();
    }
}

}  // namespace

// With a level argument ("5", "bonus") that level is reloaded; else the busiest one.
int main(int argc, char** argv) {
    engine::logging::SetMinLevel(engine::LogLevel::Warning);
    std::optional<std::vector<LevelRef>> found = BenchLevels(argc, argv, "bench_memory");
    if (!found) return 2;
    const std::vector<LevelRef>& levels = *found;
    LevelHost host(levels.front());
    if (!host.IsReady()) {
        std::fprintf(stderr, "bench_memory: the game did not start\n");
        return 1;
    }
    LevelRef level = levels.front();
    size_t most = 0;
    for (const LevelRef& candidate : levels) {
        Reload(host, candidate, 1);
        if (host.GetScene().ObjectCount() > most) {
            most = host.GetScene().ObjectCount();
            level = candidate;
        }
    }
    Reload(host, level, kFewReloads);
    const long few = ResidentKilobytes();
    const size_t objectsFew = host.GetScene().ObjectCount();
    Reload(host, level, kManyReloads - kFewReloads);
    const long many = ResidentKilobytes();
    std::printf("level: %s\n", level.Name().c_str());
    std::printf("scene_objects_after_%d: %zu\n", kFewReloads, objectsFew);
    std::printf("scene_objects_after_%d: %zu\n", kManyReloads, host.GetScene().ObjectCount());
    std::printf("rss_after_%d_kb: %ld\n", kFewReloads, few);
    std::printf("rss_after_%d_kb: %ld\n", kManyReloads, many);
    std::printf("ratio: %.3f\n", static_cast<double>(many) / static_cast<double>(few));
    return 0;
}
