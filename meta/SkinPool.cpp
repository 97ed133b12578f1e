#include "meta/SkinPool.h"

#include "engine/log/Log.h"
#include "engine/math/Random.h"

SkinPoolSlots& SkinPool() {
    static SkinPoolSlots slots;
    return slots;
}

std::optional<PoolSkin> PickRandomPoolSkin() {
    if (!SkinPool().lockedSkins) return std::nullopt;
    std::vector<PoolSkin> skins = SkinPool().lockedSkins();
    if (skins.empty()) return std::nullopt;
    int at = engine::Random::Shared().Range(0, static_cast<int>(skins.size()));
    return skins[static_cast<size_t>(at)];
}

void UnlockPoolSkin(const std::string& id) {
    if (SkinPool().unlock) {
        SkinPool().unlock(id);
    } else {
        engine::LogWarning("No skin store to unlock the skin " + id);
    }
}

void WearPoolSkin(const std::string& id) {
    if (SkinPool().wear) SkinPool().wear(id);
}
