#pragma once
// Swings its object back and forth along one axis for ever (a linear yoyo of |range| / speed
// seconds a leg), optionally mirroring it at each turn; it stops where it is once the level is
// won or lost.

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

enum class MoveType { Horizontal = 0, Vertical = 1 };

class ObjMovement : public engine::Component {
public:
    // Authored.
    MoveType type = MoveType::Horizontal;
    float range = 1.0f;  // signed distance from the start, units
    float speed = 1.0f;  // units per second, > 0
    bool changeDirection = false;

    // Runtime: where the object started.
    engine::Vec3 rootPosition;

    void Start() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    void OnLegEnd();

    engine::Tween tween;
};
