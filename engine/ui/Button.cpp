/*
 * Turns pointer events into a pressed flag and a click event, both gated by the button's own flag
 * and the canvas groups above it.
 */
#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

Button::Button(ButtonDef d) : def(d) {}

bool Button::IsInteractable() const {
    return def.isInteractable && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Button::SetInteractable(bool interactable) {
    def.isInteractable = interactable;
    if (!interactable) isPressed = false;
}

void Button::OnPointerDown(const PointerEventData&) {
    isPressed = IsInteractable();
}

void Button::OnPointerUp(const PointerEventData&) {
    isPressed = false;
}

void Button::OnPointerClick(const PointerEventData&) {
    // Interactability is checked again because it may have changed since the press; isPressed is
    // already cleared by OnPointerUp.
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace engine
