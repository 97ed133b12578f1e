/*
 * Splits an outline into convex pieces and gives each to the builder as a polygon. Pieces() does
 * the split on demand and caches it until SetPoints marks it stale.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/physics/detail/ConvexDecomposition.h"
#include "engine/physics/detail/ShapeBuilder.h"

namespace engine {
namespace {
constexpr int kMaxPieceCorners = 8;  // Box2D's b2_maxPolygonVertices
}

PolygonCollider2D::PolygonCollider2D(PolygonCollider2DDef def)
    : Collider2D(def.collider), points(std::move(def.points)) {}

void PolygonCollider2D::SetPoints(std::vector<Vec2> outline) {
    points = std::move(outline);
    arePiecesDirty = true;
    Rebuild();
}

const std::vector<std::vector<Vec2>>& PolygonCollider2D::Pieces() const {
    if (arePiecesDirty) {
        // Cleared before the split, so a bad outline is logged once and not again at each rebuild.
        arePiecesDirty = false;
        std::string error;
        if (!detail::DecomposeConvex(points, kMaxPieceCorners, pieces, error))
            LogError(Describe() + ": points: outline " + error + "; no shape made");
    }
    return pieces;
}

void PolygonCollider2D::BuildShapes(detail::ShapeBuilder& builder) const {
    std::vector<Vec2> moved;
    for (const auto& piece : Pieces()) {
        moved.clear();
        for (Vec2 p : piece)
            moved.push_back(p + Offset());
        builder.AddPolygon(moved);
    }
}

}  // namespace engine
