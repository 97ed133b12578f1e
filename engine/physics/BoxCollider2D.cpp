/*
 * Turns size and offset into four corners for the shape builder, rounded by the edge radius; each
 * setter stores its value, then rebuilds.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/physics/detail/ShapeBuilder.h"

namespace engine {

BoxCollider2D::BoxCollider2D(BoxCollider2DDef def)
    : Collider2D(def.collider), size(def.size), edgeRadius(def.edgeRadius) {}

void BoxCollider2D::SetSize(Vec2 newSize) {
    size = newSize;
    Rebuild();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
    edgeRadius = radius;
    Rebuild();
}

void BoxCollider2D::BuildShapes(detail::ShapeBuilder& builder) const {
    // Written as negations so that a NaN size is refused too.
    if (!(size.x > 0.0f) || !(size.y > 0.0f)) {
        LogWarning(Describe() + ": size must be positive; no shape made");
        return;
    }
    const Vec2 h = size * 0.5f;
    const Vec2 o = Offset();
    const Vec2 corners[4] = {o + Vec2{-h.x, -h.y}, o + Vec2{h.x, -h.y}, o + Vec2{h.x, h.y},
                             o + Vec2{-h.x, h.y}};
    const Vec2 s = builder.Scale();
    // The radius follows the larger scale axis: 0.1 at scale (2, 3) gives 0.3, and a negative one
    // counts as 0.
    builder.AddPolygon(corners, std::max(0.0f, edgeRadius) * std::max(s.x, s.y));
}

}  // namespace engine
