// Level load time: GameController::LoadLevel of each level (prefab cached after the first load,
// as in play), median over repeated loads. Target: median under 5 ms.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/LevelBench.h"
#include "engine/assets/Assets.h"

int main() {
    LevelBench bench;
    std::vector<double> all;
    for (int id = 1; id <= 80; ++id) {
        if (!engine::Assets::Exists("Levels/Level_" + std::to_string(id), ".json")) continue;
        bench.Load(id);  // first load parses the file
        std::vector<double> ms;
        for (int i = 0; i < 30; ++i) {
            auto start = std::chrono::steady_clock::now();
            bench.Load(id);
            auto end = std::chrono::steady_clock::now();
            ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
        std::sort(ms.begin(), ms.end());
        std::printf("level %d load ms (median of 30, 2 frames included): %.3f\n", id, ms[15]);
        all.insert(all.end(), ms.begin(), ms.end());
    }
    if (all.empty()) {
        std::printf("no levels found\nratio: 0\n");
        return 1;
    }
    std::sort(all.begin(), all.end());
    double median = all[all.size() / 2];
    std::printf("median load ms: %.3f\n", median);
    std::printf("ratio: %.3f\n", median / 5.0);
    return 0;
}
