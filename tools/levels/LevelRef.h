#pragma once
// Which level a command means, as the player would reach it:
//
//   "3"            Levels/Level_3                 (--level 3)
//   "bonus"        LevelsBonus/LevelBonus_1       ("bonus:2" for LevelBonus_2)
//   "challenge:1"  LevelsChallenge/LevelChallenge_1

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/LevelAssets.h"

struct LevelRef {
    LevelKind kind = LevelKind::Normal;
    int number = 1;  // 1-based

    // Nothing for text that names no level ("0", "bonus:x", "level3").
    static std::optional<LevelRef> Parse(std::string_view text);
    // Every level asset under the assets root: normal levels in number order, then the bonus
    // levels, then the challenge levels.
    static std::vector<LevelRef> ListAll();

    std::string Name() const;
    std::string AssetPath() const;
    bool operator==(const LevelRef&) const = default;
};
