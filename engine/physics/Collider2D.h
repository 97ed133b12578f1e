#pragma once
// A shape on an object. It is attached to the nearest enabled Rigidbody2D on its object or an
// ancestor, else it gets a static body of its own that follows the transform. The object's
// world scale applies to the shape (circles take the larger axis). Triggers report enter/exit
// instead of colliding. Changing a shape field (size, offset, isTrigger, scale, ...) rebuilds
// the shape, which ends and restarts its contacts; material and density change in place.
// Reparenting a collider under another rigidbody takes effect when it is next switched on.

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody2D;

namespace detail {
struct ColliderRecord;
class ShapeBuilder;
struct Internals;
}  // namespace detail

struct Collider2DDef {
    Vec2 offset;  // local units, scaled with the object
    bool isTrigger = false;
    PhysicsMaterial2D material;
    float density = 1.0f;  // kg/m², counts when the rigidbody uses auto mass
};

class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool IsTrigger() const { return common.isTrigger; }
    void SetTrigger(bool isTrigger);
    Vec2 Offset() const { return common.offset; }
    void SetOffset(Vec2 offset);
    const PhysicsMaterial2D& Material() const { return common.material; }
    void SetMaterial(PhysicsMaterial2D material);
    float Density() const { return common.density; }
    void SetDensity(float density);

    // The object's tag.
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;
    // The body this collider moves with; null when it has a static body of its own.
    Rigidbody2D* AttachedRigidbody() const;

    // The point of this collider nearest to `point`; `point` itself when inside. Returns
    // `point` while the collider is off.
    Vec2 ClosestPoint(Vec2 point) const;
    bool OverlapPoint(Vec2 point) const;
    bool IsTouching(const Collider2D& other) const;
    // Box2D fixtures currently making up this collider (0 while off or when the shape is bad).
    int ShapeCount() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

protected:
    explicit Collider2D(Collider2DDef def);
    // Subclasses call this after a change of their shape fields.
    void Rebuild();
    // "BoxCollider2D on 'Ground'", for log lines.
    std::string Describe() const;

private:
    friend struct detail::Internals;
    virtual const char* TypeName() const = 0;
    // Adds the shape in the object's local space, offset included; the builder takes it into
    // the body's frame with the object's scale.
    virtual void BuildShapes(detail::ShapeBuilder& builder) const = 0;
    detail::ColliderRecord& Record() const;

    Collider2DDef common;
    mutable std::unique_ptr<detail::ColliderRecord> record;
};

}  // namespace engine
