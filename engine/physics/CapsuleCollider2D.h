#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

struct CapsuleCollider2DDef {
    // Local units. Vertical: the width is the diameter of the round ends and the height the
    // total length; a capsule shorter than it is wide is a circle.
    Vec2 size{0.5f, 1.0f};
    CapsuleDirection2D direction = CapsuleDirection2D::Vertical;
    Collider2DDef collider;
};

class CapsuleCollider2D final : public Collider2D {
public:
    explicit CapsuleCollider2D(CapsuleCollider2DDef def = {});

    Vec2 Size() const { return size; }
    void SetSize(Vec2 newSize);
    CapsuleDirection2D Direction() const { return direction; }
    void SetDirection(CapsuleDirection2D newDirection);

private:
    friend struct detail::Internals;  // registers the authored fields
    const char* TypeName() const override { return "CapsuleCollider2D"; }
    void BuildShapes(detail::ShapeBuilder& builder) const override;

    Vec2 size;
    CapsuleDirection2D direction;
};

}  // namespace engine
