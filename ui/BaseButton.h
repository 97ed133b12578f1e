#pragma once
// The press-animated button: a click on the engine Button beside it plays the mainButton click
// (when isSound), grows the object to percentScale % over 0.05 s and back over 0.05 s, then
// runs completedAnimCallback. So the action comes 0.1 s after the press, and presses during the
// animation are dropped, sound included.

#include "engine/scene/Component.h"
#include "engine/ui/UIEvent.h"

class BaseButton : public engine::Component {
public:
    static constexpr float kPressStepTime = 0.05f;  // each half of the press, seconds

    // Authored (layout).
    float percentScale = 110.0f;  // % of the resting scale at the top of the press, > 0
    bool isSound = true;

    // Listeners run once the press animation has finished.
    engine::UIEvent<> completedAnimCallback;

    // Runtime.
    bool isAnimRun = false;

    void ButtonClick();

    void Awake() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

private:
    int clickListener = 0;
};
