#pragma once
// An on/off UI element: a click flips it (within a ToggleGroup a click on the toggle that is on
// keeps it on unless the group allows switching off), and every change of the value runs the
// value-changed listeners with the new value. The optional graphic object is shown while on.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/IPointerHandler.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class GameObject;
class ToggleGroup;

namespace detail {
struct UIRegistration;
}

struct ToggleDef {
    bool isOn = true;
    bool isInteractable = true;
    Ref<ToggleGroup> group;
    Ref<GameObject> graphic;  // shown while on
};

class Toggle final : public Component, public IPointerHandler {
public:
    explicit Toggle(ToggleDef def = {});

    bool IsOn() const { return def.isOn; }
    // Runs the listeners when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    UIEvent<bool>& OnValueChanged() { return onValueChanged; }

    bool IsInteractable() const;
    void SetInteractable(bool interactable) { def.isInteractable = interactable; }
    bool IsPressed() const { return isPressed; }

    ToggleGroup* Group() const { return def.group.Get(); }
    void SetGroup(ToggleGroup* group);
    GameObject* GraphicObject() const { return def.graphic.Get(); }
    void SetGraphicObject(GameObject* graphic);

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

private:
    friend struct detail::UIRegistration;
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    void ShowGraphic() const;

    ToggleDef def;
    UIEvent<bool> onValueChanged;
    Ref<ToggleGroup> joinedGroup;
    bool isPressed = false;
};

}  // namespace engine
