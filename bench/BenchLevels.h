#pragma once
// The levels a level-play benchmark runs on: the one named on the command line ("5", "bonus",
// "challenge:1"), else every level asset. Prints why and returns nothing when there is none.

#include <cstdio>
#include <optional>
#include <vector>

#include "tools/levels/LevelRef.h"

inline std::optional<std::vector<LevelRef>> BenchLevels(int argc, char** argv, const char* bench) {
    std::vector<LevelRef> levels = LevelRef::ListAll();
    if (argc > 1) {
        std::optional<LevelRef> chosen = LevelRef::Parse(argv[1]);
        if (!chosen) {
            std::fprintf(stderr, "%s: \"%s\" names no level\n", bench, argv[1]);
            return std::nullopt;
        }
        levels = {*chosen};
    }
    if (levels.empty()) {
        std::fprintf(stderr, "%s: no level assets\n", bench);
        return std::nullopt;
    }
    return levels;
}
