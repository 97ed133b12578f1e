/*
 * Each frame moves the box one clamped step toward `target`, swapping the target on arrival.
 */
#include "gameplay/BoxMove.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

// Closer than this counts as arrived, so float steps cannot leave the box short forever.
constexpr float kArriveDistance = 0.005f;

engine::Vec2 MoveTowards(engine::Vec2 from, engine::Vec2 to, float maxStep) {
    const engine::Vec2 delta = to - from;
    const float distance = delta.Length();
    // Landing exactly on `to` stops a long frame from overshooting: with 0.2 left and a step of
    // 0.3, the result is `to`.
    if (distance <= maxStep || distance == 0.0f) return to;
    return from + delta * (maxStep / distance);
}

}  // namespace

void BoxMove::Start() {
    target = pos_1;
}

void BoxMove::Update() {
    if (!box || !target) return;
    const engine::Vec2 goal = target->Position().xy();
    const float step = speed * GetScene().GetClock().DeltaTime();
    const engine::Vec2 next = MoveTowards(box->Position().xy(), goal, step);
    // Only x and y follow the nodes; depth is forced to 0.
    box->SetPosition(engine::Vec3{next, 0.0f});
    if (engine::Vec2::Distance(next, goal) < kArriveDistance)
        target = target == pos_1 ? pos_2 : pos_1;
}
