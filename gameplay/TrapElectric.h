#pragma once
// Two posts that arc every 6 s: "animation" with the lethal box on for 3 s, then "empty" with it
// off for 3 s. The first arc comes delayStart seconds after the first frame, so neighbouring
// traps can take turns.

#include "engine/assets/AssetPath.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
}  // namespace engine

class TrapElectric : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::SkeletonAnimation> anim;
    engine::Ref<engine::GameObject> boxElectric;  // the lethal object
    engine::AssetPath audioClip;                  // optional
    float delayStart = 0.0f;                      // seconds

    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    engine::Routine Cycle();
};
