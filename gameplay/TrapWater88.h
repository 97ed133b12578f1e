#pragma once
// A geyser that erupts every 7.3 s: its animation object shows for one "water-1" and hides
// again when it completes.

#include "engine/assets/AssetPath.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SkeletonAnimation;
}

class TrapWater88 : public engine::Component {
public:
    // Authored. `anim` sits on an object of its own, which is switched on and off.
    engine::Ref<engine::SkeletonAnimation> anim;
    engine::AssetPath audioClip;  // optional

    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    engine::Routine Cycle();
};
