/*
 * Turns a polyline into Box2D edges. Setters store their value and call Rebuild, and BuildShapes
 * passes the offset points to the builder.
 */
#include "engine/physics/EdgeCollider2D.h"

#include <algorithm>

#include "engine/physics/detail/ShapeBuilder.h"

namespace engine {

EdgeCollider2D::EdgeCollider2D(EdgeCollider2DDef def)
    : Collider2D(def.collider),
      points(std::move(def.points)),
      edgeRadius(def.edgeRadius),
      isOneSided(def.isOneSided) {}

void EdgeCollider2D::SetPoints(std::vector<Vec2> polyline) {
    points = std::move(polyline);
    Rebuild();
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
    edgeRadius = radius;
    Rebuild();
}

void EdgeCollider2D::SetOneSided(bool oneSided) {
    isOneSided = oneSided;
    Rebuild();
}

void EdgeCollider2D::BuildShapes(detail::ShapeBuilder& builder) const {
    std::vector<Vec2> moved;
    moved.reserve(points.size());
    for (Vec2 p : points)
        moved.push_back(p + Offset());
    const Vec2 s = builder.Scale();
    // A negative radius counts as 0. The larger scale axis applies: radius 0.1 at scale (2, 3)
    // gives 0.3.
    builder.AddEdges(moved, std::max(0.0f, edgeRadius) * std::max(s.x, s.y), isOneSided);
}

}  // namespace engine
