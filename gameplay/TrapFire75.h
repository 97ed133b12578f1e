#pragma once
// A burner that flares when the ragdoll comes near: a "Player" collider entering its own trigger
// plays "fire-on" then "fire-off" once; a flare that is showing is never restarted.

#include "engine/assets/AssetPath.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SkeletonAnimation;
}

class TrapFire75 : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::SkeletonAnimation> anim;
    engine::AssetPath audioClip;  // optional

    // Runtime.
    bool isShowing = false;

    void OnFire();

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    bool WantsUpdates() const override { return false; }

private:
    void StopListening();

    int listenerId = 0;
};
