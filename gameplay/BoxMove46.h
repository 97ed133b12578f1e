#pragma once
// Runs its object's authored tween for 3 s, holds it for 3 s, and so on for as long as the
// object is on.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class TweenAnimation;

class BoxMove46 : public engine::Component {
public:
    // Authored.
    engine::Ref<TweenAnimation> box;

    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    engine::Routine Cycle();
};
