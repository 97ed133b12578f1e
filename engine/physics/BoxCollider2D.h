#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

struct BoxCollider2DDef {
    Vec2 size{1.0f, 1.0f};    // local units, > 0
    float edgeRadius = 0.0f;  // rounds the corners and grows the box by this much
    Collider2DDef collider;
};

class BoxCollider2D final : public Collider2D {
public:
    explicit BoxCollider2D(BoxCollider2DDef def = {});

    Vec2 Size() const { return size; }
    void SetSize(Vec2 newSize);
    float EdgeRadius() const { return edgeRadius; }
    void SetEdgeRadius(float radius);

private:
    friend struct detail::Internals;  // registers the authored fields
    const char* TypeName() const override { return "BoxCollider2D"; }
    void BuildShapes(detail::ShapeBuilder& builder) const override;

    Vec2 size;
    float edgeRadius;
};

}  // namespace engine
