#include "engine/physics/CapsuleCollider2D.h"

#include "engine/log/Log.h"
#include "engine/physics/detail/ShapeBuilder.h"

namespace engine {

CapsuleCollider2D::CapsuleCollider2D(CapsuleCollider2DDef def)
    : Collider2D(def.collider), size(def.size), direction(def.direction) {}

void CapsuleCollider2D::SetSize(Vec2 newSize) {
    size = newSize;
    Rebuild();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D newDirection) {
    direction = newDirection;
    Rebuild();
}

// Box2D 2.4 has no capsule: a box between two circles. The ends stay round under a stretched
// scale, so the radius is worked out in body units.
void CapsuleCollider2D::BuildShapes(detail::ShapeBuilder& builder) const {
    const Vec2 scale = builder.Scale();
    if (!(size.x > 0.0f) || !(size.y > 0.0f) || scale.x < 1e-6f || scale.y < 1e-6f) {
        LogWarning(Describe() + ": size must be positive; no shape made");
        return;
    }
    const bool isVertical = direction == CapsuleDirection2D::Vertical;
    // Across: the diameter of the ends; along: the whole length.
    const float across = isVertical ? size.x * scale.x : size.y * scale.y;
    const float along = isVertical ? size.y * scale.y : size.x * scale.x;
    const float radius = across * 0.5f;
    const Vec2 o = Offset();
    if (along <= across) {
        builder.AddCircleWithBodyRadius(o, radius);
        return;
    }
    const float halfStraight = (along - across) * 0.5f;
    const Vec2 end =
        isVertical ? Vec2{0.0f, halfStraight / scale.y} : Vec2{halfStraight / scale.x, 0.0f};
    const Vec2 side = isVertical ? Vec2{size.x * 0.5f, 0.0f} : Vec2{0.0f, size.y * 0.5f};
    const Vec2 box[4] = {o - end - side, o - end + side, o + end + side, o + end - side};
    builder.AddPolygon(box);
    builder.AddCircleWithBodyRadius(o - end, radius);
    builder.AddCircleWithBodyRadius(o + end, radius);
}

}  // namespace engine
