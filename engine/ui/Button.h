#pragma once
// A pressable UI element. A click is a press that goes down over the button and is released over
// it; leaving it while held, or a drag of a scroll view that holds it beginning, cancels the
// press. A button that is not interactable (itself or through a CanvasGroup above it) never
// clicks, but still takes the pointer from what lies beneath. The pressed look is the game's.

#include "engine/scene/Component.h"
#include "engine/ui/IPointerHandler.h"
#include "engine/ui/UIEvent.h"

namespace engine {

namespace detail {
struct UIRegistration;
}

struct ButtonDef {
    bool isInteractable = true;
};

class Button final : public Component, public IPointerHandler {
public:
    explicit Button(ButtonDef def = {});

    // Its own flag and every CanvasGroup above it allow interaction.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);
    // Held down over it now.
    bool IsPressed() const { return isPressed; }

    UIEvent<>& OnClick() { return onClick; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;
    void OnDisable() override { isPressed = false; }
    bool WantsUpdates() const override { return false; }

private:
    friend struct detail::UIRegistration;

    ButtonDef def;
    UIEvent<> onClick;
    bool isPressed = false;
};

}  // namespace engine
