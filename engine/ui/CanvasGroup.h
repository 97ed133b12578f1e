#pragma once
// Fades and gates a whole UI subtree: its alpha multiplies every graphic below it (groups above
// multiply in too unless isIgnoringParentGroups), isInteractable false switches off every button
// and toggle below it, and isBlockingRaycasts false lets the pointer through everything below
// it. It is an IAlpha, so fades drive it.

#include "engine/scene/Component.h"
#include "engine/tween/IAlpha.h"
#include "engine/ui/detail/UIParts.h"

namespace engine {

class GameObject;

namespace detail {
struct UIRegistration;
}

struct CanvasGroupDef {
    float alpha = 1.0f;  // 0..1
    bool isInteractable = true;
    bool isBlockingRaycasts = true;
    bool isIgnoringParentGroups = false;
};

class CanvasGroup final : public Component, public IAlpha {
public:
    explicit CanvasGroup(CanvasGroupDef def = {});

    float GetAlpha() const override { return def.alpha; }
    // Clamped to 0..1.
    void SetAlpha(float alpha) override;
    bool IsInteractable() const { return def.isInteractable; }
    void SetInteractable(bool interactable) { def.isInteractable = interactable; }
    bool IsBlockingRaycasts() const { return def.isBlockingRaycasts; }
    void SetBlockingRaycasts(bool blocking) { def.isBlockingRaycasts = blocking; }
    bool IsIgnoringParentGroups() const { return def.isIgnoringParentGroups; }
    void SetIgnoringParentGroups(bool ignoring) { def.isIgnoringParentGroups = ignoring; }

    // The enabled groups at and above `object` allow interaction / let the pointer hit it.
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);
    // Their alphas multiplied.
    static float AlphaOf(const GameObject& object);

    // An authored alpha outside 0..1 is logged and clamped.
    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    friend struct detail::UIRegistration;
    CanvasGroupDef def;
    detail::UIPartsMarker partsMarker;
};

}  // namespace engine
