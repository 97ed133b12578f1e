/*
 * Ties a joint component to a joint in the physics world. Record() creates the link on first use;
 * OnEnable requests the joint through it, while OnDisable, OnDestroy and the destructor withdraw
 * it. Recreate does both in turn, so changed fields are read again by Build. The state getters
 * accept a missing record or joint and answer zero or false.
 */
#include "engine/physics/Joint2D.h"

#include <cmath>

#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/Box2DMath.h"
#include "engine/physics/detail/Internals.h"
#include "engine/physics/detail/JointRecord.h"
#include "engine/physics/detail/WorldImpl.h"
#include "engine/scene/GameObject.h"

namespace engine {

// NaN compares false with every force, so a NaN limit is stored as the unbreakable one it would
// act like.
Joint2D::Joint2D(Rigidbody2D* connected, bool collide, float force, float torque)
    : connectedBody(connected),
      hasConnectedBody(connected != nullptr),
      enableCollision(collide),
      breakForce(std::isnan(force) ? kUnbreakable : force),
      breakTorque(std::isnan(torque) ? kUnbreakable : torque) {}

Joint2D::~Joint2D() {
    if (record) record->world->RemoveJoint(*record);
}

// Const getters of derived joints call this too, hence the mutable record and the const_cast for
// its owner.
detail::JointRecord& Joint2D::Record() const {
    if (!record) {
        record = std::make_unique<detail::JointRecord>();
        record->owner = const_cast<Joint2D*>(this);
        record->world = &detail::WorldOf(*this);
    }
    return *record;
}

void Joint2D::OnEnable() {
    if (connectedBody) hasConnectedBody = true;  // also when a prefab wrote the field
    detail::JointRecord& r = Record();
    r.world->RequestJoint(r);
}

void Joint2D::OnDisable() {
    detail::JointRecord& r = Record();
    r.world->RemoveJoint(r);
}

void Joint2D::OnDestroy() {
    if (record) record->world->RemoveJoint(*record);
}

// Without a record nothing was requested yet, and OnEnable will use the new fields. A disabled
// joint is only removed; enabling it makes the request.
void Joint2D::Recreate() {
    if (!record) return;
    record->world->RemoveJoint(*record);
    if (IsActiveAndEnabled()) record->world->RequestJoint(*record);
}

Rigidbody2D* Joint2D::AttachedRigidbody() const {
    return GetGameObject().GetComponent<Rigidbody2D>();
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    connectedBody = body;
    hasConnectedBody = body != nullptr;
    Recreate();
}

void Joint2D::SetEnableCollision(bool enable) {
    if (enable == enableCollision) return;
    enableCollision = enable;
    Recreate();
}

void Joint2D::SetBreakForce(float force) {
    breakForce = std::isnan(force) ? kUnbreakable : force;
}

void Joint2D::SetBreakTorque(float torque) {
    breakTorque = std::isnan(torque) ? kUnbreakable : torque;
}

Vec2 Joint2D::ReactionForce() const {
    if (!record || !record->joint) return {};
    // Box2D keeps the impulse of the last step, and the inverse step turns it into a force: 2 N·s
    // at 50 steps a second is 100 N.
    return detail::FromB2(record->joint->GetReactionForce(record->world->InverseStep()));
}

float Joint2D::ReactionTorque() const {
    if (!record || !record->joint) return 0.0f;
    return record->joint->GetReactionTorque(record->world->InverseStep());
}

bool Joint2D::IsConnected() const {
    return record && record->joint;
}

bool Joint2D::IsBroken() const {
    return record && record->isBroken;
}

}  // namespace engine
