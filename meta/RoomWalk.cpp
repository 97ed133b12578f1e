/*
 * Start stores the target and callback, and each Step then moves the walker on x and y until it
 * arrives. Starting again mid-walk replaces both, and the earlier callback never runs.
 */
#include "meta/RoomWalk.h"

#include <cmath>

#include "engine/scene/Transform.h"

void RoomWalk::Start(engine::Transform& walker, engine::Vec3 to, float walkSpeed,
                     Callback<> arrived) {
    target = to;
    speed = walkSpeed;
    onArrived = std::move(arrived);
    isWalking = true;
    Face(walker, to.x);
}

void RoomWalk::Step(engine::Transform& walker, float dt) {
    if (!isWalking) return;
    const engine::Vec3 at = walker.Position();
    const float dx = target.x - at.x;
    const float dy = target.y - at.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    if (distance <= kArriveDistance) {
        walker.SetPosition(target);
        // Cleared before the callback, or a walk started inside it would be cancelled.
        isWalking = false;
        // The callback may start the next walk, so it runs on a copy.
        Callback<> arrived = std::move(onArrived);
        arrived();
        return;
    }
    // Capped so the walker cannot overshoot: with 0.03 left and speed × dt at 0.05 it moves 0.03,
    // and the next Step reports the arrival.
    const float step = std::min(speed * dt, distance);
    walker.SetPosition(
        engine::Vec3{at.x + dx / distance * step, at.y + dy / distance * step, 0.0f});
}

void RoomWalk::Face(engine::Transform& walker, float towardX) {
    engine::Vec2 scale = walker.LocalScale();
    const float size = std::fabs(scale.x);
    // Built from the absolute size, so facing the same way twice does not flip the walker back.
    scale.x = towardX < walker.Position().x ? -size : size;
    walker.SetLocalScale(scale);
}
