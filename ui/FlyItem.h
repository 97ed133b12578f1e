#pragma once
// The root of a fly item's template (FlyItems/...): what the fly-item offer shows for it. How the
// item changes the ragdoll's flight is its FlyItemFlight beside this.

#include "engine/assets/AssetPath.h"
#include "engine/scene/Component.h"

class FlyItem : public engine::Component {
public:
    // Authored.
    int itemID = 0;
    engine::AssetPath itemSpr;  // the item's icon

    bool WantsUpdates() const override { return false; }
};
