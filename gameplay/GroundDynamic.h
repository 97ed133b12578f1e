#pragma once
// Ground that follows tall screens: when created, ground below the screen centre sinks in
// proportion to how much taller than 9:16 the screen is; on 9:16 or wider screens, and for ground
// above the centre, it stays where it is.

#include "engine/scene/Component.h"

class GroundDynamic : public engine::Component {
public:
    void Awake() override;
    bool WantsUpdates() const override { return false; }
};
