#pragma once
// A dragon head that breathes fire every 7.2 s: "fire-on" once with its roar, then "fire-off"
// looping until the next breath.

#include "engine/assets/AssetPath.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SkeletonAnimation;
}

class TrapDragon : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::SkeletonAnimation> anim;
    engine::AssetPath audioClip;

    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    engine::Routine Cycle();
};
