#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

struct CircleCollider2DDef {
    float radius = 0.5f;  // local units, > 0; scaled by the larger axis of the object's scale
    Collider2DDef collider;
};

class CircleCollider2D final : public Collider2D {
public:
    explicit CircleCollider2D(CircleCollider2DDef def = {});

    float Radius() const { return radius; }
    void SetRadius(float newRadius);

private:
    friend struct detail::Internals;  // registers the authored fields
    const char* TypeName() const override { return "CircleCollider2D"; }
    void BuildShapes(detail::ShapeBuilder& builder) const override;

    float radius;
};

}  // namespace engine
