#pragma once
// One item cell of the skin store: a hat, a body skin or a held item, with its two persisted
// flags (key + "_isUnlock", key + "_isInUse"; stored 1 or 0, read as true exactly when 1) and
// its six looks (bgLock, bgUnlock, bgInUse, iconLock, iconTick, iconVideo).
//
// The numbers of the enumerations are stored in layouts and keys, so they never change.

#include <string>

#include "engine/assets/AssetPath.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

enum class ItemSkinType { ShopItem = 0, ShopHat = 1, ShopSkin = 2 };

// "ShopHat" for ShopHat: the first part of every item key.
const char* ItemSkinTypeName(ItemSkinType type);

class ItemSkin final : public engine::Component {
public:
    enum class UnlockType { Coin = 0, RewardVideo = 1, Special = 2, Bonus = 3 };

    // Authored (the store layout; key and type are written when the catalogue is authored).
    std::string key;  // "ShopHat_3": the kind's name, "_", the index in its store page
    ItemSkinType type = ItemSkinType::ShopItem;
    UnlockType unlockType = UnlockType::Coin;
    engine::Image* skinImage = nullptr;  // shows the item in its cell
    engine::AssetPath avt;               // the item's picture, which other screens copy
    engine::GameObject* bgLock = nullptr;
    engine::GameObject* bgUnlock = nullptr;
    engine::GameObject* bgInUse = nullptr;
    engine::GameObject* iconLock = nullptr;
    engine::GameObject* iconTick = nullptr;
    engine::GameObject* iconVideo = nullptr;
    engine::Color SkinColor{1.0f, 1.0f, 1.0f, 1.0f};  // tint of the ragdoll's tinted parts
    std::string SkinName = "skin-1";                  // the body skeleton's skin
    int HatID = 0;                                    // "hat/N" in slot "hat"; 0: no hat

    bool IsUnlock() const;
    void SetIsUnlock(bool value);
    bool IsInUse() const;
    void SetIsInUse(bool value);

    void UpdateUI();
    void OnUnlock();
    // A free skin handed over (gift, daily reward, spin, offers): unlocked, then worn.
    void Grant();
    // Wears the item: clears the other items of its page, refreshes the store's worn list and,
    // for hats and body skins, dispatches "On_Skin_Changed". Callers outside the store pass
    // false (the page of the item's own tab); the store passes true (the page on show).
    void OnInUse(bool useOnStore);
    void OnClick();
    // The colour the cell shows the item in, which other screens copy with `avt`.
    engine::Color ImageColor() const;

    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    std::string UnlockKey() const { return key + "_isUnlock"; }
    std::string InUseKey() const { return key + "_isInUse"; }
};
