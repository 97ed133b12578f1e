// Resident memory after 500 reloads of the same level against after 10: a reload must free
// what the previous copy of the level held. Target: at most 1.05.

#include <cstdio>

#include "bench/LevelBench.h"

int main() {
    LevelBench bench;
    const int level = 1;
    size_t after10 = 0;
    for (int i = 1; i <= 500; ++i) {
        bench.Load(level);
        bench.Frames(3);
        if (i == 10) after10 = ResidentBytes();
    }
    size_t after500 = ResidentBytes();
    std::printf("resident MiB after 10 reloads: %.2f\n", after10 / 1048576.0);
    std::printf("resident MiB after 500 reloads: %.2f\n", after500 / 1048576.0);
    std::printf("ratio: %.4f\n", static_cast<double>(after500) / static_cast<double>(after10));
    return 0;
}
