/*
 * Hands one circle, centred on the offset, to the shape builder; a new radius is stored first,
 * then the shape is rebuilt.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/detail/ShapeBuilder.h"

namespace engine {

CircleCollider2D::CircleCollider2D(CircleCollider2DDef def)
    : Collider2D(def.collider), radius(def.radius) {}

void CircleCollider2D::SetRadius(float newRadius) {
    radius = newRadius;
    Rebuild();
}

void CircleCollider2D::BuildShapes(detail::ShapeBuilder& builder) const {
    builder.AddCircle(Offset(), radius);
}

}  // namespace engine
