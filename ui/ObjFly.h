#pragma once
// One coin icon of the reward fly. Positions are world points of the game camera: the icon and
// its target live on the screen-space canvas and are converted through the main camera, so a
// reward earned at a level object flies from where the player saw it.
//
//   straight:  e = clamp((t / d - 1)^3 + 1, 0, 1), p = O + (P - O) e; at t >= d p = P, callBack
//   curved:    C = (s (T.x + O.x), 2 (O.y + T.y) / 3), s = -0.75 for an odd index, +0.75 even;
//              e = (t / d - 1)^3 + 1 (not clamped); A = O + (C - O) e, B = C + (T - C) e,
//              p = A + (B - A) e with T read each frame; at t >= d p = T, callBack

#include "core/Callback.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

class ObjFly : public engine::Component {
public:
    static constexpr float kCurveSide = 0.75f;

    // Runtime: the flight routine running now (0 for none) and the index of the curved one.
    engine::RoutineId coFly = 0;
    int index = 0;

    // World x and y; setting keeps z.
    engine::Vec2 Position() const;
    void SetPosition(engine::Vec2 position);

    void FlyTo(engine::Vec2 position, float duration, Callback<> callBack);
    void FlyTo(engine::GameObject* target, float duration, Callback<> callBack, int index);
    void FlySlowDownTo(engine::Vec2 position, float duration);

    static engine::Vec2 ControlPoint(engine::Vec2 origin, engine::Vec2 target, int index);
    // Where `object` shows, as a world point of the main camera (its own position when it is not
    // on a canvas or there is no camera), and the reverse.
    static engine::Vec2 WorldPositionOf(const engine::GameObject& object);
    static void SetWorldPosition(engine::GameObject& object, engine::Vec2 position);

    bool WantsUpdates() const override { return false; }

private:
    engine::Routine IEFlyStraight(engine::Vec2 destination, float duration, Callback<> callBack);
    engine::Routine IEFlyCurve(engine::Ref<engine::GameObject> target, float duration,
                               Callback<> callBack, int index);
    void StopFly();
};
