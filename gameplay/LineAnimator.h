#pragma once
// A self-drawing line that loops while its object is active: it draws itself along its points,
// waits a second, and starts again from the first point. An optional particle effect rides the
// drawing tip.

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
}  // namespace engine

class LineAnimator : public engine::Component {
public:
    float animationDuration = 5.0f;        // authored; seconds for one drawing
    engine::ParticleSystem* fx = nullptr;  // authored, optional; else the first in the children

    engine::LineRenderer* lineRenderer = nullptr;
    std::vector<engine::Vec3> linePoints;
    int pointsCount = 0;

    static constexpr float kPauseBetweenDrawings = 1.0f;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

private:
    engine::Routine Loop();
    engine::Routine DrawOnce();
};
