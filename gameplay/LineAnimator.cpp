/*
 * Each enable starts an endless routine that alternates one drawing with one pause. Start copies
 * the renderer's points before a drawing moves them, and each pass works from that copy, since
 * drawing collapses the renderer's own positions onto the tip.
 */
#include "gameplay/LineAnimator.h"

#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scenerender/LineRenderer.h"
#include "engine/scenerender/ParticleSystem.h"
#include "gameplay/LineDrawing.h"

void LineAnimator::OnEnable() {
    StartRoutine(Loop());
}

void LineAnimator::Start() {
    lineRenderer = GetGameObject().GetComponent<engine::LineRenderer>();
    if (!lineRenderer) return;
    pointsCount = lineRenderer->PositionCount();
    linePoints.clear();
    for (int i = 0; i < pointsCount; ++i)
        linePoints.push_back(lineRenderer->GetPosition(i));
}

void LineAnimator::OnDisable() {
    if (fx) fx->Stop(true);
}

engine::Routine LineAnimator::Loop() {
    for (;;) {
        co_await DrawOnce();
        co_await engine::Wait(kPauseBetweenDrawings);
    }
}

engine::Routine LineAnimator::DrawOnce() {
    // The result is kept in fx, so the children are searched again only while no effect has been
    // found.
    if (!fx) {
        std::vector<engine::ParticleSystem*> systems;
        for (engine::GameObject* child : GetGameObject().Children())
            child->GetComponentsInChildren(systems, true);
        if (!systems.empty()) fx = systems.front();
    }
    if (fx) fx->Play(true);
    // Before Start has captured the points there is nothing to draw yet.
    if (!lineRenderer || pointsCount == 0) co_return;
    // The guard above keeps the divisor from being zero. With 5 points and 5 seconds, each of the
    // four segments gets 1 second.
    const float segmentTime = animationDuration / static_cast<float>(pointsCount);
    // The callback holds a Ref, so an effect destroyed during the drawing is skipped.
    engine::Ref<engine::ParticleSystem> tipFx(fx);
    const bool isWorld = lineRenderer->UseWorldSpace();
    engine::Transform& self = GetTransform();
    std::function<void(engine::Vec3)> moveTip = [tipFx, isWorld, &self](engine::Vec3 tip) {
        if (!tipFx) return;
        // The effect is placed in world space, so a local-space point is transformed first.
        const engine::Vec2 world = isWorld ? tip.xy() : self.TransformPoint(tip.xy());
        tipFx->GetTransform().SetPosition(world);
    };
    // Built before the co_await: GCC 12 destroys temporaries of a co_await expression twice,
    // which released the tip's handle once too often.
    engine::Routine drawing = DrawLineSegments(*lineRenderer, linePoints, segmentTime,
                                               GetScene().GetClock(), std::move(moveTip));
    co_await drawing;
}
