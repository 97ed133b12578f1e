/*
 * Keeps a collider component in step with the shapes the physics world holds for it. The link
 * between them is a record made on first use; it names the owner, world and id, and the queries
 * read its fixtures and host. Enabling attaches the record, disabling detaches it and destruction
 * makes the world forget it. Setters store the new value and then either rebuild the shapes or
 * refresh the surface values in place. Without a record the queries give a neutral answer.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/BodyRecord.h"
#include "engine/physics/detail/Box2DMath.h"
#include "engine/physics/detail/ColliderRecord.h"
#include "engine/physics/detail/Internals.h"
#include "engine/physics/detail/PhysicsLimits.h"
#include "engine/physics/detail/WorldImpl.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// The rounding the shape adds around its core; Box2D's polygon skin does not count as surface.
float SurfaceRadius(const b2Shape& shape) {
    switch (shape.GetType()) {
        case b2Shape::e_circle:
            return shape.m_radius;
        case b2Shape::e_polygon:
            // A polygon carrying just Box2D's own skin yields 0; a larger radius yields the part
            // beyond the skin.
            return std::max(0.0f, shape.m_radius - b2_polygonRadius);
        default:
            return 0.0f;
    }
}

}  // namespace

Collider2D::Collider2D(Collider2DDef def) : common(def) {}

Collider2D::~Collider2D() {
    // Detaches a record that is still live before the unique_ptr frees it, so that the world does
    // not keep using it.
    if (record && record->isLive) record->world->DetachCollider(*record);
}

// Creates the record lazily, also from const callers, which is why `record` is mutable. World and
// id are fixed at that moment and reused through later off and on switches.
detail::ColliderRecord& Collider2D::Record() const {
    if (!record) {
        record = std::make_unique<detail::ColliderRecord>();
        record->owner = const_cast<Collider2D*>(this);
        record->world = &detail::WorldOf(*this);
        record->id = record->world->NextColliderId();
    }
    return *record;
}

void Collider2D::OnEnable() {
    detail::ColliderRecord& r = Record();
    r.world->AttachCollider(r);
    r.world->FlushOutsideStep();
}

void Collider2D::OnDisable() {
    detail::ColliderRecord& r = Record();
    r.world->DetachCollider(r);
    r.world->FlushOutsideStep();
}

void Collider2D::OnDestroy() {
    // Reads `record` directly, because Record() would create one for a collider that never had
    // any.
    if (record) record->world->ForgetCollider(*record);
}

void Collider2D::Rebuild() {
    // A collider that is not live has nothing to replace; its changed fields wait for BuildShapes.
    if (!record || !record->isLive) return;
    record->world->RebuildCollider(*record);
    record->world->FlushOutsideStep();
}

std::string Collider2D::Describe() const {
    return std::string(TypeName()) + " on '" + GetGameObject().Name() + "'";
}

void Collider2D::SetTrigger(bool isTrigger) {
    // An unchanged value must not reach Rebuild, which would end and restart the contacts.
    if (isTrigger == common.isTrigger) return;
    common.isTrigger = isTrigger;
    Rebuild();
}

void Collider2D::SetOffset(Vec2 offset) {
    common.offset = offset;
    Rebuild();
}

void Collider2D::SetMaterial(PhysicsMaterial2D material) {
    // Checked before storing, so a refused material leaves both the field and the fixtures as they
    // were.
    if (!detail::IsSoundSurface(common.density, material)) {
        LogWarning(Describe() + ": friction or bounciness is not a number within 0..1e6; kept");
        return;
    }
    common.material = material;
    if (record) record->world->RefreshSurface(*record);
}

void Collider2D::SetDensity(float density) {
    // Negative densities become 0, so -3 is accepted as 0. NaN fails the comparison, passes
    // through unchanged and is left to the check below.
    density = density < 0.0f ? 0.0f : density;
    if (!detail::IsSoundSurface(density, common.material)) {
        LogWarning(Describe() + ": density is not a number within 0..1e6; kept");
        return;
    }
    common.density = density;
    if (record) record->world->RefreshSurface(*record);
}

const std::string& Collider2D::Tag() const {
    return GetGameObject().Tag();
}

bool Collider2D::CompareTag(std::string_view tag) const {
    return GetGameObject().CompareTag(tag);
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    return record && record->host ? record->host->owner : nullptr;
}

// Measures from the point to the core of each child shape and subtracts the rounding afterwards.
// For a circle of radius 0.5 at the origin and the point (2, 0), the core distance is 2, the
// surface distance 1.5 and the result (0.5, 0).
Vec2 Collider2D::ClosestPoint(Vec2 point) const {
    if (!record || record->fixtures.empty()) return point;
    const b2Vec2 target = detail::ToB2(point);
    const b2Transform& bodyTransform = record->body->GetTransform();
    b2Vec2 best = target;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const b2Fixture* fixture : record->fixtures) {
        const b2Shape& shape = *fixture->GetShape();
        const float radius = SurfaceRadius(shape);
        for (int child = 0; child < shape.GetChildCount(); ++child) {
            b2DistanceInput input;
            input.proxyA.Set(&shape, child);
            input.proxyB.Set(&target, 1, 0.0f);
            input.transformA = bodyTransform;
            input.transformB.SetIdentity();
            input.useRadii = false;
            b2SimplexCache cache;
            // b2Distance reads the cache as a starting guess, so it has to be marked empty for
            // each new pair.
            cache.count = 0;
            b2DistanceOutput output;
            b2Distance(&output, &cache, &input);
            const float distance = output.distance - radius;
            // Returning here also ensures that the vector normalised below is not zero, since the
            // core distance then exceeds the radius.
            if (distance <= 0.0f) return point;  // inside
            if (distance < bestDistance) {
                bestDistance = distance;
                b2Vec2 away = target - output.pointA;
                away.Normalize();
                best = output.pointA + radius * away;
            }
        }
    }
    return detail::FromB2(best);
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    if (!record) return false;
    for (const b2Fixture* fixture : record->fixtures)
        if (fixture->TestPoint(detail::ToB2(point))) return true;
    return false;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    if (!record || !other.record) return false;
    return record->world->IsTouching(*record, *other.record);
}

int Collider2D::ShapeCount() const {
    return record ? static_cast<int>(record->fixtures.size()) : 0;
}

}  // namespace engine
