#pragma once
// Turns a collider's local geometry into Box2D fixtures on its body.

#include <box2d/box2d.h>

#include <span>
#include <string>

#include "engine/math/Affine2.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"

namespace engine::detail {

struct ColliderRecord;

class ShapeBuilder {
public:
    // `frame` maps the collider object's local space into the body's space; record.body is the
    // body that receives the fixtures.
    ShapeBuilder(ColliderRecord& record, const Affine2& frame, const Collider2DDef& common);

    // The object's scale as seen from the body (lengths of the frame's axes).
    Vec2 Scale() const { return scale; }
    // "BoxCollider2D on 'Ground'", for log lines.
    std::string What() const;

    // Radius in local units, scaled by the larger axis.
    void AddCircle(Vec2 localCenter, float localRadius);
    void AddCircleWithBodyRadius(Vec2 localCenter, float bodyRadius);
    // A convex outline of up to 8 corners (either winding); `bodyRadius` rounds it.
    void AddPolygon(std::span<const Vec2> localPoints, float bodyRadius = 0.0f);
    void AddEdges(std::span<const Vec2> localPoints, float bodyRadius, bool isOneSided);

private:
    // Says why no shape is made when a point or the radius is not finite or is out of reach.
    bool IsWithinReach(std::span<const Vec2> bodyPoints, float bodyRadius) const;
    void AddShape(const b2Shape& shape);

    ColliderRecord& record;
    Affine2 frame;
    Vec2 scale;
    const Collider2DDef& common;
};

}  // namespace engine::detail
