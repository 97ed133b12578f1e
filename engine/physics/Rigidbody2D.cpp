/*
 * Keeps a rigid body's settings in def and mirrors them to a Box2D body reached through record.
 * The record is made on first need, and its body pointer can be null, so methods test both before
 * touching Box2D. Setters bring def up to date and then pass the value on; getters prefer the
 * body's current value and fall back to def or the transform. Work that involves mass, pose or
 * membership in the simulation goes through the world. Changes that can end contacts finish with
 * FlushOutsideStep.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/physics/detail/BodyRecord.h"
#include "engine/physics/detail/Box2DMath.h"
#include "engine/physics/detail/Internals.h"
#include "engine/physics/detail/PhysicsLimits.h"
#include "engine/physics/detail/WorldImpl.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

constexpr float kMaxGravityScale = 1e3f;

// Bad authored values become the defaults, with one line naming the object and field.
void Sanitize(Rigidbody2DDef& def, const std::string& objectName) {
    // The caller computes isValid with comparisons that are false for NaN, so a NaN mass fails ">
    // 0" and becomes 1 without a separate test.
    auto fix = [&](float& value, bool isValid, float fallback, const char* field) {
        if (isValid) return;
        LogWarning("Rigidbody2D on '" + objectName + "': " + field + " " + std::to_string(value) +
                   " is out of range; using " + std::to_string(fallback));
        value = fallback;
    };
    using detail::kMaxAngularSpeed, detail::kMaxMass, detail::kMaxSpeed;
    fix(def.mass, def.mass > 0.0f && def.mass <= kMaxMass, 1.0f, "mass");
    fix(def.linearDrag, def.linearDrag >= 0.0f && std::isfinite(def.linearDrag), 0.0f,
        "linearDrag");
    fix(def.angularDrag, def.angularDrag >= 0.0f && std::isfinite(def.angularDrag), 0.05f,
        "angularDrag");
    fix(def.gravityScale, std::fabs(def.gravityScale) <= kMaxGravityScale, 1.0f, "gravityScale");
    // The axes are repaired separately: an authored velocity of (NaN, 3) becomes (0, 3).
    fix(def.velocity.x, std::fabs(def.velocity.x) <= kMaxSpeed, 0.0f, "velocity.x");
    fix(def.velocity.y, std::fabs(def.velocity.y) <= kMaxSpeed, 0.0f, "velocity.y");
    // The limit is in radians per second while the field is in degrees, so only the comparison
    // converts; the stored value stays in degrees.
    fix(def.angularVelocity, std::fabs(def.angularVelocity * kDegToRad) <= kMaxAngularSpeed, 0.0f,
        "angularVelocity");
}

}  // namespace

// Values are stored unchecked here; until Record() sanitizes them, getters return them as
// authored.
Rigidbody2D::Rigidbody2D(Rigidbody2DDef d) : def(d) {}

// Must run before record is freed, since the body would otherwise stay in the Box2D world without
// its record. Defined here because unique_ptr needs the complete BodyRecord to delete it.
Rigidbody2D::~Rigidbody2D() {
    if (record && record->body) record->world->DestroyBody(*record);
}

// Sanitizes def once, before the world can read it through this record. It creates no b2Body: body
// stays null until the world sets it. The component must already be on an object, whose name and
// scene are used.
detail::BodyRecord& Rigidbody2D::Record() {
    if (!record) {
        Sanitize(def, GetGameObject().Name());
        record = std::make_unique<detail::BodyRecord>();
        record->owner = this;
        record->world = &detail::WorldOf(*this);
    }
    return *record;
}

void Rigidbody2D::OnEnable() {
    detail::BodyRecord& r = Record();
    r.world->EnableBody(r);
    r.world->FlushOutsideStep();
}

void Rigidbody2D::OnDisable() {
    detail::BodyRecord& r = Record();
    r.world->DisableBody(r);
    r.world->FlushOutsideStep();
}

// Tests record directly instead of calling Record(), which would build one just to tear it down.
void Rigidbody2D::OnDestroy() {
    if (!record) return;
    record->world->DestroyBody(*record);
    record->world->FlushOutsideStep();
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == def.bodyType) return;
    def.bodyType = type;
    // Without a body the new type simply waits in def.
    if (!record || !record->body) return;
    record->body->SetType(detail::ToB2(type));  // resets the mass data
    // SetType recomputes mass from fixture densities, so ApplyMass must come after it or a mass
    // set by hand would be lost. SetType also drops the body's contacts, hence the flush.
    record->world->ApplyMass(*record);
    record->world->FlushOutsideStep();
}

// With a body this is the mass in effect, which can differ from def.mass under auto mass; without
// one, auto mass is not worked out and def.mass is returned.
float Rigidbody2D::Mass() const {
    if (record && record->body) return record->body->GetMass();
    return IsDynamic() ? def.mass : 0.0f;
}

// One flag serves all inputs: after a refused velocity, a refused torque on the same body is
// ignored silently.
void Rigidbody2D::RefuseNonFinite(const char* what) {
    if (hasRefusedInput) return;
    hasRefusedInput = true;
    LogWarning("Rigidbody2D on '" + GetGameObject().Name() + "': a " + what +
               " that is not a finite number was ignored (said once per body)");
}

void Rigidbody2D::SetMass(float kg) {
    // The negated comparisons also catch NaN, which a plain "kg <= 0" would let through.
    if (!(kg > 0.0f) || !(kg <= detail::kMaxMass)) {
        LogWarning("Rigidbody2D on '" + GetGameObject().Name() + "': mass " + std::to_string(kg) +
                   " is not within 0..1e6 kg; kept " + std::to_string(def.mass));
        return;
    }
    def.mass = kg;
    if (record) record->world->ApplyMass(*record);
}

void Rigidbody2D::SetUseAutoMass(bool use) {
    def.useAutoMass = use;
    if (record) record->world->ApplyMass(*record);
}

float Rigidbody2D::Inertia() const {
    if (!record || !record->body) return 0.0f;
    const b2Body& body = *record->body;
    const b2Vec2 c = body.GetLocalCenter();
    // Box2D gives inertia about the body's origin, so the parallel axis term is removed. With
    // inertia 1.5, mass 2 and centre (0.3, 0.4), c·c is 0.25 and the result is 1.5 - 0.5 = 1.0.
    return body.GetInertia() - body.GetMass() * b2Dot(c, c);
}

Vec2 Rigidbody2D::WorldCenterOfMass() const {
    if (record && record->body) return detail::FromB2(record->body->GetWorldCenter());
    return Position();
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!(std::fabs(scale) <= kMaxGravityScale)) return RefuseNonFinite("gravity scale");
    // An unchanged scale returns early so that setting it repeatedly does not keep the body awake.
    if (scale == def.gravityScale) return;
    def.gravityScale = scale;
    if (record && record->body) {
        record->body->SetGravityScale(scale);
        // Box2D does not wake a body when its gravity scale changes, so a sleeping one would hang
        // still under the new gravity.
        record->body->SetAwake(true);
    }
}

void Rigidbody2D::SetLinearDrag(float drag) {
    if (!std::isfinite(drag)) return RefuseNonFinite("drag");
    // Negative drag would speed the body up, so -2 is stored as 0 and LinearDrag() then reports 0.
    def.linearDrag = drag < 0.0f ? 0.0f : drag;
    if (record && record->body) record->body->SetLinearDamping(def.linearDrag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    if (!std::isfinite(drag)) return RefuseNonFinite("drag");
    def.angularDrag = drag < 0.0f ? 0.0f : drag;
    if (record && record->body) record->body->SetAngularDamping(def.angularDrag);
}

void Rigidbody2D::SetFixedRotation(bool fixed) {
    def.fixedRotation = fixed;
    if (!record || !record->body) return;
    // Box2D also zeroes the angular velocity when this flag changes.
    record->body->SetFixedRotation(fixed);  // resets the mass data
    record->world->ApplyMass(*record);
}

void Rigidbody2D::SetBullet(bool bullet) {
    def.isBullet = bullet;
    if (record && record->body) record->body->SetBullet(bullet);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    def.isSimulated = simulated;
    if (!record) return;
    record->world->SetSimulated(*record, simulated);
    record->world->FlushOutsideStep();
}

Vec2 Rigidbody2D::Velocity() const {
    if (record && record->body) return detail::FromB2(record->body->GetLinearVelocity());
    return def.velocity;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    std::optional<b2Vec2> bounded = detail::Bounded(velocity, detail::kMaxSpeed);
    if (!bounded) return RefuseNonFinite("velocity");
    // def takes the bounded value, not the argument, so it agrees with what the body receives.
    def.velocity = detail::FromB2(*bounded);
    if (record && record->body) record->body->SetLinearVelocity(*bounded);
}

float Rigidbody2D::AngularVelocity() const {
    if (record && record->body) return record->body->GetAngularVelocity() * kRadToDeg;
    return def.angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    std::optional<float> bounded =
        detail::Bounded(degreesPerSecond * kDegToRad, detail::kMaxAngularSpeed);
    if (!bounded) return RefuseNonFinite("angular velocity");
    // def holds degrees and the body radians: 180 degrees/s is checked and sent as about 3.14
    // rad/s, then stored as 180 again.
    def.angularVelocity = *bounded * kRadToDeg;
    if (record && record->body) record->body->SetAngularVelocity(*bounded);
}

// Adds the spin's share at that point: moving at (1, 0) and turning at 2 rad/s, a point 3 m above
// the centre of mass moves at (-5, 0). Without a body the spin is left out.
Vec2 Rigidbody2D::GetPointVelocity(Vec2 worldPoint) const {
    if (!record || !record->body) return def.velocity;
    return detail::FromB2(record->body->GetLinearVelocityFromWorldPoint(detail::ToB2(worldPoint)));
}

// The body's pose is preferred because an interpolated transform may be showing a blend of earlier
// poses.
Vec2 Rigidbody2D::Position() const {
    if (record && record->body) return detail::FromB2(record->body->GetPosition());
    return GetTransform().Position().xy();
}

float Rigidbody2D::Rotation() const {
    if (record && record->body) return record->body->GetAngle() * kRadToDeg;
    return GetTransform().Rotation();
}

void Rigidbody2D::SetPosition(Vec2 position) {
    if (!detail::IsFinite(position)) return RefuseNonFinite("position");
    // The transform is written first because the sync reads the body's new pose from it. A body
    // that is not live gets only the transform change.
    GetTransform().SetPosition(position);
    if (record && record->isLive) record->world->SyncBodyFromTransform(*record);
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!std::isfinite(degrees)) return RefuseNonFinite("rotation");
    GetTransform().SetRotation(degrees);
    if (record && record->isLive) record->world->SyncBodyFromTransform(*record);
}

void Rigidbody2D::MovePosition(Vec2 position) {
    std::optional<b2Vec2> bounded = detail::Bounded(position, detail::kMaxCoordinate);
    if (!bounded) return RefuseNonFinite("position");
    position = detail::FromB2(*bounded);
    // No step will carry a body that is not live, so the move becomes an immediate teleport of the
    // transform.
    if (!record || !record->isLive) {
        GetTransform().SetPosition(position);
        return;
    }
    // Only the target is recorded here; the next step turns it into velocity. Another call before
    // that step replaces the target.
    record->hasMoveTarget = true;
    record->moveTarget = detail::ToB2(position);
    record->world->RequestMove(*record);
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!std::isfinite(degrees)) return RefuseNonFinite("rotation");
    if (!record || !record->isLive) {
        GetTransform().SetRotation(degrees);
        return;
    }
    // Has its own flag beside the position target, so a move and a turn can be requested for the
    // same step.
    record->hasRotationTarget = true;
    record->rotationTarget = degrees * kDegToRad;
    record->world->RequestMove(*record);
}

void Rigidbody2D::SetInterpolated(bool interpolated) {
    def.isInterpolated = interpolated;
    // Goes through the world, which counts interpolated live bodies; writing the record's flag
    // directly would upset that count.
    if (record) record->world->SetInterpolated(*record, interpolated);
}

void Rigidbody2D::SetSleepAllowed(bool allowed) {
    def.isSleepAllowed = allowed;
    if (record && record->body) record->body->SetSleepingAllowed(allowed);
}

bool Rigidbody2D::IsSleeping() const {
    // Without a body this is false, so IsAwake() reports true.
    return record && record->body && !record->body->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (record && record->body) record->body->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    if (record && record->body) record->body->SetAwake(false);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    // Force on a body outside the simulation is dropped, not queued. isLive is tested first
    // because the body pointer is used right after it.
    if (!record || !record->isLive || !record->body->IsEnabled()) return;
    std::optional<b2Vec2> bounded = detail::Bounded(force, detail::kMaxImpulse);
    if (!bounded) return RefuseNonFinite("force");
    if (mode == ForceMode2D::Impulse) {
        // On a 2 kg body an impulse of 6 changes velocity by 3 m/s at once, while a force of 6
        // over a 0.02 s step adds 0.06 m/s.
        record->body->ApplyLinearImpulseToCenter(*bounded, true);
    } else {
        record->body->ApplyForceToCenter(*bounded, true);  // cleared after the step
    }
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    if (!record || !record->isLive || !record->body->IsEnabled()) return;
    std::optional<b2Vec2> bounded = detail::Bounded(force, detail::kMaxImpulse);
    std::optional<b2Vec2> at = detail::Bounded(worldPoint, detail::kMaxCoordinate);
    // Both force and point must be usable, or nothing is applied. A line of force that misses the
    // centre of mass also turns the body: 10 N upward, 0.5 m to its right, gives a torque of 5
    // N·m.
    if (!bounded || !at) return RefuseNonFinite("force");
    if (mode == ForceMode2D::Impulse) {
        record->body->ApplyLinearImpulse(*bounded, *at, true);
    } else {
        record->body->ApplyForce(*bounded, *at, true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!record || !record->isLive || !record->body->IsEnabled()) return;
    std::optional<float> bounded = detail::Bounded(torque, detail::kMaxImpulse);
    if (!bounded) return RefuseNonFinite("torque");
    if (mode == ForceMode2D::Impulse) {
        // Divided by the inertia, so it has no effect on a body with fixed rotation, whose inverse
        // inertia is zero.
        record->body->ApplyAngularImpulse(*bounded, true);
    } else {
        record->body->ApplyTorque(*bounded, true);
    }
}

}  // namespace engine
