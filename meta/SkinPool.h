#pragma once
// What the daily features ask of the skin store's random-reward pool: the locked skins a free
// offer may draw, unlocking one and wearing it. The store fills the slots when it wakes; while
// they are empty the pool reads as empty, so a skin cell or a skin piece simply has no skin.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetPath.h"
#include "engine/math/Color.h"

struct PoolSkin {
    std::string id;
    engine::AssetPath avt;  // the skin's picture; may be empty
    bool isHat = false;
    engine::Color color = engine::kWhite;  // the tint of its store picture (hats)
};

struct SkinPoolSlots {
    std::function<std::vector<PoolSkin>()> lockedSkins;
    std::function<void(const std::string& id)> unlock;  // unlocked, and its store cell refreshed
    std::function<void(const std::string& id)> wear;    // put in use
};

SkinPoolSlots& SkinPool();

// One skin of the pool, drawn uniformly from the game's random source; none when it is empty.
std::optional<PoolSkin> PickRandomPoolSkin();
void UnlockPoolSkin(const std::string& id);
void WearPoolSkin(const std::string& id);
