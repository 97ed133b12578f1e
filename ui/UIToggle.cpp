/*
 * Mirrors the toggle's state onto the two object lists, a missing toggle counting as off; IsOn
 * sets it without notifying, then refreshes directly.
 */
#include "ui/UIToggle.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"

void UIToggle::OnToggleChange() {
    const bool on = _toggle && _toggle->IsOn();
    for (engine::GameObject* object : _objsOn)
        if (object) object->SetActive(on);
    for (engine::GameObject* object : _objsOff)
        if (object) object->SetActive(!on);
}

void UIToggle::IsOn(bool on) {
    if (_toggle) _toggle->SetIsOnWithoutNotify(on);
    OnToggleChange();
}
