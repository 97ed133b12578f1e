#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

struct EdgeCollider2DDef {
    std::vector<Vec2> points{{-0.5f, 0.0f}, {0.5f, 0.0f}};  // polyline, local units, >= 2
    float edgeRadius = 0.0f;                                // thickens the line, local units
    // A smooth one-sided chain instead of separate two-sided segments: bodies collide with it
    // only from the left of its direction (ground drawn left to right holds from above and lets
    // bodies through from below) and slide over its joints without catching.
    bool isOneSided = false;
    Collider2DDef collider;
};

class EdgeCollider2D final : public Collider2D {
public:
    explicit EdgeCollider2D(EdgeCollider2DDef def = {});

    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> polyline);
    float EdgeRadius() const { return edgeRadius; }
    void SetEdgeRadius(float radius);
    bool IsOneSided() const { return isOneSided; }
    void SetOneSided(bool oneSided);

private:
    friend struct detail::Internals;  // registers the authored fields
    const char* TypeName() const override { return "EdgeCollider2D"; }
    void BuildShapes(detail::ShapeBuilder& builder) const override;

    std::vector<Vec2> points;
    float edgeRadius;
    bool isOneSided;
};

}  // namespace engine
