#pragma once
// The hint path of a level: a line that draws itself once along the path the ragdoll should
// take. Hidden when the level starts; drawn when the player uses the hint booster.

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {
class LineRenderer;
}

class Hint : public engine::Component {
public:
    float animationDuration = 0.01f;  // authored; seconds for the whole line (see SegmentTime)

    engine::LineRenderer* lineRenderer = nullptr;
    std::vector<engine::Vec3> linePoints;
    int pointsCount = 0;

    // Seconds each segment takes: the divisor is capped at 30 points.
    static float SegmentTime(float animationDuration, int pointsCount);

    void ShowHint();
    engine::Routine AnimateLine();

    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    void Capture();

    bool hasCaptured = false;
    bool isDrawn = false;
};
