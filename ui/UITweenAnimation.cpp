/*
 * Plays authored scale and position tweens on one object. Each restart first kills the tweens of
 * all such components there, since they write the same scale and position. DORestartById picks
 * components by id and hands each to DORestart, which snaps to the start values before creating
 * the tweens. The two handles kept per component serve DOKill and IsPlaying.
 */
#include "ui/UITweenAnimation.h"

#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

namespace {
engine::Ease EaseOf(const UITweenAnimation& animation) {
    engine::Ease ease = engine::kDefaultEase;
    if (!engine::TryParseEase(animation.ease, ease))
        engine::LogWarning("UITweenAnimation '" + animation.id + "' on '" +
                           animation.GetGameObject().Path() + "': field ease '" + animation.ease +
                           "' is not an easing name; using the default");
    return ease;
}
std::vector<UITweenAnimation*> AnimationsOn(const engine::GameObject& object) {
    std::vector<UITweenAnimation*> found;
    for (engine::Component* component : object.Components())
        if (auto* animation = dynamic_cast<UITweenAnimation*>(component))
            found.push_back(animation);
    return found;
}
}  // namespace

void UITweenAnimation::DORestart() {
    // This component is in the list too, so its own running tweens also end here.
    for (UITweenAnimation* other : AnimationsOn(GetGameObject()))
        other->DOKill();
    // A zero or negative duration becomes 0.01 s, so the tween keeps a positive length.
    const float seconds = duration > 0.0f ? duration : 0.01f;
    const engine::Ease curve = EaseOf(*this);
    auto& tweens = engine::TweenManager::Main();
    engine::Transform& transform = GetTransform();
    // Set before the tween is made, so the object already has its start scale while the delay
    // runs.
    transform.SetLocalScale(fromScale);
    scaleTween = tweens.Scale(transform, toScale, seconds).SetEase(curve).SetDelay(delay);
    auto* rect = GetGameObject().GetComponent<engine::RectTransform>();
    // The move needs both the flag and a RectTransform; without either, the object only scales.
    if (!isMoving || !rect) return;
    rect->SetAnchoredPosition(fromPosition);
    // Both lambdas test this Ref before use, because the rect can be destroyed while they are
    // still held.
    engine::Ref<engine::RectTransform> target(rect);
    moveTween = tweens
                    .To([target] { return target ? target->AnchoredPosition() : engine::Vec2{}; },
                        [target](engine::Vec2 p) {
                            if (target) target->SetAnchoredPosition(p);
                        },
                        toPosition, seconds)
                    .SetLink(*rect)
                    .SetEase(curve)
                    .SetDelay(delay);
}

void UITweenAnimation::DOKill() {
    scaleTween.Kill();
    moveTween.Kill();
}

bool UITweenAnimation::IsPlaying() const {
    return scaleTween.IsPlaying() || moveTween.IsPlaying();
}

int UITweenAnimation::DORestartById(engine::GameObject& object, const std::string& id) {
    int count = 0;
    for (UITweenAnimation* animation : AnimationsOn(object)) {
        if (animation->id != id) continue;
        animation->DORestart();
        ++count;
    }
    return count;
}

void UITweenAnimation::OnDestroy() {
    DOKill();
}
