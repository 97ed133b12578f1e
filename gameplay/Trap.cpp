/*
 * Reacts to a hit reported at a world point by swapping the trap's look and showing the impact
 * effect there. Each step is skipped when its references are empty.
 */
#include "gameplay/Trap.h"

#include "engine/scene/GameObject.h"
#include "engine/scenerender/SkeletonAnimation.h"

void Trap::Detection(engine::Vec2 posDetect) {
    engine::GameObject* before = trapBefore.Get();
    engine::GameObject* after = trapAfter.Get();
    if (before && after) {
        before->SetActive(false);
        after->SetActive(true);
    }
    if (engine::SkeletonAnimation* effect = impactEffect.Get()) {
        engine::GameObject& object = effect->GetGameObject();
        object.GetTransform().SetPosition(posDetect);
        // A second hit only moves an effect that is still showing.
        if (!object.ActiveSelf()) object.SetActive(true);
    }
}
