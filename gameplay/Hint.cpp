#include "gameplay/Hint.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scenerender/LineRenderer.h"
#include "gameplay/LineDrawing.h"

float Hint::SegmentTime(float animationDuration, int pointsCount) {
    // With a duration of 3, 10 points give 0.3 s a segment, while 30 and 60 points both give 0.1
    // s; no points give 0 instead of a division by zero.
    const int divisor = std::min(pointsCount, 30);
    return divisor > 0 ? animationDuration / static_cast<float>(divisor) : 0.0f;
}

void Hint::Start() {
    Capture();
    // The hint may have been used before its first frame (its object switched on just then).
    if (lineRenderer && !isDrawn) lineRenderer->SetEnabled(false);
}

void Hint::Capture() {
    // Later calls keep the first copy, whatever the renderer holds by then.
    if (hasCaptured) return;
    hasCaptured = true;
    lineRenderer = GetGameObject().GetComponent<engine::LineRenderer>();
    if (!lineRenderer) return;
    pointsCount = lineRenderer->PositionCount();
    linePoints.clear();
    for (int i = 0; i < pointsCount; ++i)
        linePoints.push_back(lineRenderer->GetPosition(i));
}

void Hint::ShowHint() {
    // A repeated call restarts the line instead of running two drawings on it.
    StopAllRoutines();
    StartRoutine(AnimateLine());
}

engine::Routine Hint::AnimateLine() {
    Capture();
    if (!lineRenderer) co_return;
    isDrawn = true;
    lineRenderer->SetEnabled(true);
    // Built before the co_await (GCC 12 mishandles temporaries inside co_await expressions).
    engine::Routine drawing =
        DrawLineSegments(*lineRenderer, linePoints, SegmentTime(animationDuration, pointsCount),
                         GetScene().GetClock());
    co_await drawing;
}
