/*
 * Helpers the screens and popups use to hook up presses and to set texts, scale, visibility and
 * position. The pointer-taking ones skip a null argument, so a layout may leave a slot empty; the
 * position ones take a reference and need a real object.
 */
#include "ui/UIWiring.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/BaseButton.h"

void OnButtonClick(engine::GameObject* object, std::function<void()> action) {
    if (!object) return;
    // A press-animated button acts once its animation is over.
    if (auto* animated = object->GetComponent<BaseButton>()) {
        // Returning here keeps a plain Button on the same object from being wired too, which would
        // run the action twice per press. Each call adds a listener and none is removed, so wire
        // an object once.
        animated->completedAnimCallback.AddListener(std::move(action));
        return;
    }
    auto* button = object->GetComponent<engine::Button>();
    if (!button) {
        engine::LogError("UI '" + object->Path() + "': no Button to take the press");
        return;
    }
    button->OnClick().AddListener(std::move(action));
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void HideToGrow(engine::GameObject* object) {
    if (!object) return;
    // A scale tween still running would overwrite the zero on its next step.
    engine::TweenManager::Main().KillTweensOf(&object->GetTransform());
    object->GetTransform().SetLocalScale(0.0f);
}

void GrowIn(engine::GameObject* object, float delay, float time) {
    if (!object) return;
    // Grows from the current scale, so HideToGrow must come first for the growth to be seen.
    engine::TweenManager::Main()
        .Scale(object->GetTransform(), 1.0f, time)
        .SetDelay(delay)
        .SetUnscaled()
        .SetLink(*object);
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

float LocalY(engine::GameObject& object) {
    if (auto* rect = object.GetComponent<engine::RectTransform>())
        return rect->AnchoredPosition().y;
    return object.GetTransform().LocalPosition().y;
}

float LocalX(engine::GameObject& object) {
    if (auto* rect = object.GetComponent<engine::RectTransform>())
        return rect->AnchoredPosition().x;
    return object.GetTransform().LocalPosition().x;
}

void SetLocalX(engine::GameObject& object, float x) {
    // A UI rect is placed by its anchored position, so read and write both use that; y is kept.
    if (auto* rect = object.GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(engine::Vec2{x, rect->AnchoredPosition().y});
        return;
    }
    const engine::Vec3 p = object.GetTransform().LocalPosition();
    object.GetTransform().SetLocalPosition(engine::Vec3{x, p.y, p.z});
}

void SetLocalY(engine::GameObject& object, float y) {
    if (auto* rect = object.GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(engine::Vec2{rect->AnchoredPosition().x, y});
        return;
    }
    const engine::Vec3 p = object.GetTransform().LocalPosition();
    object.GetTransform().SetLocalPosition(engine::Vec3{p.x, y, p.z});
}
