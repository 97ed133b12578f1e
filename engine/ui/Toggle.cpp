/*
 * Keeps an on/off value in step with its graphic object, its group and its listeners. Clicks and
 * both setters meet in Set, which does nothing when the value stays the same. def.group is the
 * configured group, while joinedGroup is the one the toggle is registered with, held only between
 * enabling and disabling.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

Toggle::Toggle(ToggleDef d) : def(std::move(d)) {}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (on == def.isOn) return;
    // Stored before anyone is told, so listeners read the new value and a nested call with the
    // same value ends at the check above. The group hears of it before this toggle's own
    // listeners.
    def.isOn = on;
    ShowGraphic();
    if (ToggleGroup* group = joinedGroup.Get(); on && group) group->NotifyToggleOn(*this, notify);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() const {
    if (GameObject* g = def.graphic.Get()) g->SetActive(def.isOn);
}

bool Toggle::IsInteractable() const {
    return def.isInteractable && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = joinedGroup.Get()) old->Unregister(*this);
    joinedGroup.Reset();
    def.group = group;
    // An inactive toggle only remembers the group; OnEnable registers it later.
    if (group && IsActiveAndEnabled()) {
        joinedGroup = group;
        group->Register(*this);
        if (def.isOn) group->NotifyToggleOn(*this);
    }
}

void Toggle::SetGraphicObject(GameObject* graphic) {
    def.graphic = graphic;
    ShowGraphic();
}

void Toggle::OnPointerDown(const PointerEventData&) {
    isPressed = IsInteractable();
}

void Toggle::OnPointerUp(const PointerEventData&) {
    isPressed = false;
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    ToggleGroup* group = joinedGroup.Get();
    // Only clicks are held back by this rule; SetIsOn(false) still switches the toggle off.
    if (def.isOn && group && !group->IsSwitchOffAllowed()) return;
    SetIsOn(!def.isOn);
}

void Toggle::OnEnable() {
    ShowGraphic();
    if (ToggleGroup* group = def.group.Get()) {
        joinedGroup = group;
        group->Register(*this);
        if (def.isOn) group->NotifyToggleOn(*this, false);
    }
}

void Toggle::OnDisable() {
    isPressed = false;
    if (ToggleGroup* group = joinedGroup.Get()) group->Unregister(*this);
    // def.group stays set, so the next OnEnable joins the same group again.
    joinedGroup.Reset();
}

}  // namespace engine
