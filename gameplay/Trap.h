#pragma once
// On a lethal object (its collider tagged "Trap"): shows the hit the ragdoll reports, swapping
// the before-look for the after-look and playing the impact animation at the contact point.

#include "engine/assets/AssetPath.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
}  // namespace engine

class Trap : public engine::Component {
public:
    // Authored; each may be empty. The after-look only replaces the before-look when both are set.
    engine::Ref<engine::GameObject> trapBefore;
    engine::Ref<engine::GameObject> trapAfter;
    // Off until the first hit; switching its object on plays its animation.
    engine::Ref<engine::SkeletonAnimation> impactEffect;
    // What the hit does to the ragdoll, drawn over its body ("Ragdoll/Sprites/burn" for fire,
    // "Ragdoll/Sprites/shock" for electricity); empty: the red bones alone tell the loss.
    engine::AssetPath hitEffect;

    // A ragdoll part hit this trap at the world point `posDetect`.
    void Detection(engine::Vec2 posDetect);

    bool WantsUpdates() const override { return false; }
};
