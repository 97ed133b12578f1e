#pragma once
// The touch marker: rings under the finger while it is down and a slash that trails it, kept
// visible a moment after release.

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

class EffectAction : public engine::Component {
public:
    static constexpr float kSlashLinger = 0.25f;  // seconds the slash stays after release

    // Authored.
    engine::GameObject* circles = nullptr;
    engine::GameObject* slash = nullptr;

    void Down(engine::Vec2 pos);
    void Drag(engine::Vec2 pos);
    void Up();

    bool WantsUpdates() const override { return false; }

private:
    void PlaceMarkers(engine::Vec2 pos);

    engine::RoutineId hideSlash = 0;
};
