#pragma once
// A burner that bursts into flame every 7.2 s: "fire-on" once, then "fire-off" looping until the
// next burst.

#include "engine/assets/AssetPath.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SkeletonAnimation;
}

class TrapFire : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::SkeletonAnimation> anim;
    engine::AssetPath audioClip;  // optional

    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    engine::Routine Cycle();
};
