/*
 * Builds a level's resource path from its kind's table row: Bonus and 3 give
 * "LevelsBonus/LevelBonus_3", and an unlisted kind uses the first row.
 */
#include "gameplay/LevelAssets.h"

const LevelAssetScheme& SchemeOf(LevelKind kind) {
    for (const LevelAssetScheme& scheme : kLevelAssetSchemes)
        if (scheme.kind == kind) return scheme;
    return kLevelAssetSchemes[0];
}

std::string LevelAssetPath(LevelKind kind, int number) {
    const LevelAssetScheme& scheme = SchemeOf(kind);
    return std::string(scheme.folder) + std::string(scheme.prefix) + std::to_string(number);
}
