#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

struct PolygonCollider2DDef {
    // A simple outline in local units, either winding. Concave or long outlines are split into
    // convex pieces of at most 8 corners; a crossing or flat outline makes no shape (logged).
    std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    Collider2DDef collider;
};

class PolygonCollider2D final : public Collider2D {
public:
    explicit PolygonCollider2D(PolygonCollider2DDef def = {});

    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> outline);
    // Convex pieces of the outline, local units (empty when the outline is bad).
    const std::vector<std::vector<Vec2>>& Pieces() const;

private:
    friend struct detail::Internals;  // registers the authored fields
    const char* TypeName() const override { return "PolygonCollider2D"; }
    void BuildShapes(detail::ShapeBuilder& builder) const override;

    std::vector<Vec2> points;
    mutable std::vector<std::vector<Vec2>> pieces;
    mutable bool arePiecesDirty = true;
};

}  // namespace engine
