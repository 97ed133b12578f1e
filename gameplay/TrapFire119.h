#pragma once
// A burner that is lethal for 3 s of every 7: "fire-on" with its fire box switched on, then after
// 3 s "fire-off" with the box switched off, then 4 s of rest.

#include "engine/assets/AssetPath.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
}  // namespace engine

class TrapFire119 : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::SkeletonAnimation> anim;
    engine::Ref<engine::GameObject> boxFire;  // the lethal object
    engine::AssetPath audioClip;              // optional

    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    engine::Routine Cycle();
};
