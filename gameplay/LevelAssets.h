#pragma once
// Where each kind of level lives among the assets: "Levels/Level_12", "LevelsBonus/LevelBonus_1",
// "LevelsChallenge/LevelChallenge_3". The level tool reads the same table, and the level kit's
// Python copy of it is checked against this file by a test.

#include <string>
#include <string_view>

enum class LevelKind { Normal, Bonus, Challenge };

struct LevelAssetScheme {
    LevelKind kind;
    std::string_view folder;  // "Levels/"
    std::string_view prefix;  // "Level_"
};

inline constexpr LevelAssetScheme kLevelAssetSchemes[] = {
    {LevelKind::Normal, "Levels/", "Level_"},
    {LevelKind::Bonus, "LevelsBonus/", "LevelBonus_"},
    {LevelKind::Challenge, "LevelsChallenge/", "LevelChallenge_"},
};

const LevelAssetScheme& SchemeOf(LevelKind kind);

// The resource path of level `number` (1-based) of that kind.
std::string LevelAssetPath(LevelKind kind, int number);
