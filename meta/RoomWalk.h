#pragma once
// A straight walk of a room's character or pet toward a target, stepped once a frame by its
// owner. The walker faces the target when the walk starts; it arrives (snapped to the target,
// z included) once its planar distance is at most kArriveDistance.

#include "core/Callback.h"
#include "engine/math/Vector.h"

namespace engine {
class Transform;
}

class RoomWalk {
public:
    static constexpr float kArriveDistance = 0.01f;

    void Start(engine::Transform& walker, engine::Vec3 target, float speed, Callback<> onArrived);
    void Stop() { isWalking = false; }
    bool IsWalking() const { return isWalking; }
    engine::Vec3 Target() const { return target; }
    // Moves `walker` by at most speed × dt; runs the arrival callback on the frame it arrives.
    void Step(engine::Transform& walker, float dt);

    // The horizontal scale keeps its size and turns negative when `towardX` is left of `fromX`.
    static void Face(engine::Transform& walker, float towardX);

private:
    engine::Vec3 target;
    float speed = 0.0f;
    Callback<> onArrived;
    bool isWalking = false;
};
