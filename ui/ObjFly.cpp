/*
 * Moves an icon to a point or a live target with a per-frame routine. Each FlyTo stops the flight
 * in progress, starts a new routine and keeps its id in coFly. The routine works in world points,
 * which the static converters map through the parent's rect and the main camera, then lands
 * exactly on the end point and runs the callback.
 */
#include "ui/ObjFly.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scenerender/Camera.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"

namespace {
// The parent's rect maps the object's local position to the screen; the object's own rect is
// only laid out at the end of the frame.
engine::RectTransform* ParentRectOf(const engine::GameObject& object) {
    engine::GameObject* parent = object.Parent();
    return parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
}

// Fast at first, slowing to 1 at t = d: for d = 0.5, t = 0.25 gives (-0.5)^3 + 1 = 0.875. d must
// not be zero; the flight loops ensure this, as they do not run for a zero duration.
float CubicOut(float t, float d) {
    const float u = t / d - 1.0f;
    return u * u * u + 1.0f;
}
}  // namespace

engine::Vec2 ObjFly::WorldPositionOf(const engine::GameObject& object) {
    engine::RectTransform* parent = ParentRectOf(object);
    engine::Camera* camera = engine::Camera::Main();
    if (!parent || !camera) return object.GetTransform().Position().xy();
    const engine::Vec2 screen =
        parent->LocalToScreen().Apply(object.GetTransform().LocalPosition().xy());
    return camera->ScreenToWorld(screen);
}

void ObjFly::SetWorldPosition(engine::GameObject& object, engine::Vec2 position) {
    engine::RectTransform* parent = ParentRectOf(object);
    engine::Camera* camera = engine::Camera::Main();
    engine::Transform& transform = object.GetTransform();
    // The same fallback test as in WorldPositionOf, so reading and writing a position go through
    // the same mapping.
    if (!parent || !camera) {
        transform.SetPosition(position);
        return;
    }
    transform.SetLocalPosition(parent->ScreenToLocal(camera->WorldToScreen(position)));
}

engine::Vec2 ObjFly::Position() const {
    return WorldPositionOf(GetGameObject());
}

void ObjFly::SetPosition(engine::Vec2 position) {
    SetWorldPosition(GetGameObject(), position);
}

engine::Vec2 ObjFly::ControlPoint(engine::Vec2 origin, engine::Vec2 target, int index) {
    // From (1, 3) to (2, 6) an even index gives (2.25, 6) and an odd one (-2.25, 6), so
    // neighbouring indices bend to opposite sides of x = 0.
    const float side = index % 2 != 0 ? -kCurveSide : kCurveSide;
    return engine::Vec2{side * (target.x + origin.x), 2.0f * (origin.y + target.y) / 3.0f};
}

void ObjFly::StopFly() {
    if (coFly) StopRoutine(coFly);
    coFly = 0;
}

void ObjFly::FlyTo(engine::Vec2 position, float duration, Callback<> callBack) {
    StopFly();
    // A flight that ends at once may start the next one from its callback.
    if (engine::RoutineId id = StartRoutine(IEFlyStraight(position, duration, std::move(callBack))))
        coFly = id;
}

void ObjFly::FlyTo(engine::GameObject* target, float duration, Callback<> callBack, int index) {
    StopFly();
    this->index = index;
    // The Ref lets the flight outlive its target: once the target is gone, the icon heads for its
    // last known position.
    if (engine::RoutineId id = StartRoutine(IEFlyCurve(engine::Ref<engine::GameObject>(target),
                                                       duration, std::move(callBack), index)))
        coFly = id;
}

void ObjFly::FlySlowDownTo(engine::Vec2 position, float duration) {
    FlyTo(position, duration, nullptr);
}

engine::Routine ObjFly::IEFlyStraight(engine::Vec2 destination, float duration,
                                      Callback<> callBack) {
    const engine::Vec2 origin = Position();
    float t = 0.0f;
    while (t < duration) {
        t += engine::Clock::Main().DeltaTime();
        const float e = std::clamp(CubicOut(t, duration), 0.0f, 1.0f);
        SetPosition(origin + (destination - origin) * e);
        co_await engine::NextFrame();
    }
    SetPosition(destination);
    // Cleared before the callback, so that a flight started there finds nothing to stop and its
    // own id is not wiped afterwards.
    coFly = 0;
    callBack();
}

engine::Routine ObjFly::IEFlyCurve(engine::Ref<engine::GameObject> target, float duration,
                                   Callback<> callBack, int index) {
    const engine::Vec2 origin = Position();
    engine::Vec2 end = target ? WorldPositionOf(*target) : origin;
    const engine::Vec2 control = ControlPoint(origin, end, index);
    float t = 0.0f;
    while (t < duration) {
        t += engine::Clock::Main().DeltaTime();
        // The last step can pass 1: t = 0.6 with d = 0.5 gives 1.008, a slight overshoot that the
        // final SetPosition corrects a frame later.
        const float e = CubicOut(t, duration);
        if (target) end = WorldPositionOf(*target);
        const engine::Vec2 a = origin + (control - origin) * e;
        const engine::Vec2 b = control + (end - control) * e;
        SetPosition(a + (b - a) * e);
        co_await engine::NextFrame();
    }
    if (target) end = WorldPositionOf(*target);
    SetPosition(end);
    coFly = 0;
    callBack();
}
