// Level load time: GameController.LoadLevel on each shipped level (the previous level destroyed,
// the asset read and placed, its objects awake) and the first frame after it, where the level's
// components start. Each level is loaded many times; the figure is the median over all loads of
// the busiest one, whose ratio is against the 5 ms a load may take.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/BenchTiming.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "tools/levels/LevelHost.h"
#include "tools/levels/LevelRef.h"

namespace {

using benchtiming::Clock;
using benchtiming::Median;
using benchtiming::Millis;

constexpr int kLoadsPerLevel = 40;
constexpr double kTargetMillis = 5.0;

struct LoadTimes {
    double loadMillis = 0.0;        // LoadLevel alone
    double firstFrameMillis = 0.0;  // the frame after it
    size_t objects = 0;
};

LoadTimes Measure(LevelHost& host, const LevelRef& level) {
    std::vector<double> loads, firsts;
    size_t objects = 0;
    for (int i = 0; i < kLoadsPerLevel; ++i) {
        const auto start = Clock::now();
        host.Load(level);
        const auto loaded = Clock::now();
        host.Frame();
        const auto framed = Clock::now();
        loads.push_back(Millis(loaded - start));
        firsts.push_back(Millis(framed - loaded));
        objects = host.GetScene().ObjectCount();
        host.Frame();  // the previous level's objects are gone by now
    }
    return {Median(loads), Median(firsts), objects};
}

}  // namespace

int main() {
    engine::logging::SetMinLevel(engine::LogLevel::Warning);
    const std::vector<LevelRef> levels = LevelRef::ListAll();
    if (levels.empty()) {
        std::fprintf(stderr, "bench_load: no level assets\n");
        return 1;
    }
    LevelHost host(levels.front());
    if (!host.IsReady()) {
        std::fprintf(stderr, "bench_load: the game did not start\n");
        return 1;
    }
    double worst = 0.0;
    for (const LevelRef& level : levels) {
        const LoadTimes t = Measure(host, level);
        const double total = t.loadMillis + t.firstFrameMillis;
        std::printf("level_%s_ms: %.3f (load %.3f + first frame %.3f, %zu scene objects)\n",
                    level.Name().c_str(), total, t.loadMillis, t.firstFrameMillis, t.objects);
        worst = std::max(worst, total);
    }
    std::printf("loads_per_level: %d\n", kLoadsPerLevel);
    std::printf("slowest_median_ms: %.3f\n", worst);
    std::printf("ratio: %.3f\n", worst / kTargetMillis);
    return 0;
}
