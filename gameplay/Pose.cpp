/*
 * Collects the pose's renderers once and then changes their alpha together. Hide acts at once,
 * while FadeIn and FadeOut hand the change to tweens and tasks. Effects go off immediately and
 * come back only after a skeleton's fade.
 */
#include "gameplay/Pose.h"

#include "core/TaskUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scenerender/SkeletonAnimation.h"
#include "engine/scenerender/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"

void Pose::Start() {
    Gather();
    if (!isBefore) Hide();
}

void Pose::Gather() {
    // Callers may come before Start, so whichever method runs first does the gathering.
    if (hasGathered) return;
    hasGathered = true;
    sprites.clear();
    skeletons.clear();
    GetGameObject().GetComponentsInChildren(sprites, true);
    GetGameObject().GetComponentsInChildren(skeletons, true);
}

void Pose::SetEffectsActive(bool active) {
    for (engine::GameObject* object : effect)
        if (object && object->ActiveSelf() != active) object->SetActive(active);
}

void Pose::Hide() {
    Gather();
    SetEffectsActive(false);
    for (engine::SpriteRenderer* sprite : sprites)
        sprite->SetAlpha(0.0f);
    for (engine::SkeletonAnimation* skeleton : skeletons)
        skeleton->SetAlpha(0.0f);
}

void Pose::FadeIn() {
    Gather();
    // Undoes the zero scale that FadeOut leaves behind.
    GetTransform().SetLocalScale(1.0f);
    auto& tweens = engine::TweenManager::Main();
    for (engine::SpriteRenderer* sprite : sprites)
        tweens.Fade(*sprite, 1.0f, duration);
    // The fade may finish after the pose is gone, hence the Ref. Each skeleton reports back, and
    // later reports find the effects already on; a pose without skeletons never switches them on
    // here.
    engine::Ref<Pose> self(this);
    for (engine::SkeletonAnimation* skeleton : skeletons) {
        TaskUtil::FadeSkeletonAnimation(this, skeleton, duration, true, [self] {
            if (self) self->SetEffectsActive(true);
        });
    }
}

void Pose::FadeOut() {
    Gather();
    SetEffectsActive(false);
    auto& tweens = engine::TweenManager::Main();
    for (engine::SpriteRenderer* sprite : sprites)
        tweens.Fade(*sprite, 0.0f, duration);
    for (engine::SkeletonAnimation* skeleton : skeletons)
        TaskUtil::FadeSkeletonAnimation(this, skeleton, duration, false, nullptr);
    // The pose vanishes at once; the fades run on the invisible pose.
    GetTransform().SetLocalScale(0.0f);
}
