#pragma once
// An icicle that drops every 4 s: 2 s after a cycle starts it is put back under its holder,
// switched on and let fall; 2 s later it is frozen and hidden. No new cycle starts once the level
// is won or lost.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

class TrapIce135 : public engine::Component {
public:
    // Authored: the falling object, with a rigid body.
    engine::Ref<engine::GameObject> ice;

    // Runtime: the ice's body, found when the trap starts.
    engine::Ref<engine::Rigidbody2D> iceRb;

    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    engine::Routine Cycle();
    void Drop();
    void Freeze();
};
