/*
 * Turns the hinge's authored values, with angles in degrees, into a Box2D revolute joint working
 * in radians. Build makes the joint from the current fields. Anchor changes go through Recreate,
 * because they alter the frames the joint was built with, while limit and motor changes are
 * applied to an existing joint and otherwise just stored for the next Build.
 */
#include "engine/physics/HingeJoint2D.h"

#include <cmath>
#include <utility>

#include "engine/log/Log.h"
#include "engine/physics/detail/Box2DMath.h"
#include "engine/physics/detail/JointBuilder.h"
#include "engine/physics/detail/JointRecord.h"
#include "engine/physics/detail/PhysicsLimits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// The cast holds because Build creates no other joint type; callers check IsConnected() first.
b2RevoluteJoint* Revolute(const detail::JointRecord& record) {
    return static_cast<b2RevoluteJoint*>(record.joint);
}

}  // namespace

HingeJoint2D::HingeJoint2D(HingeJoint2DDef def)
    : Joint2D(def.connectedBody, def.enableCollision, def.breakForce, def.breakTorque),
      anchor(def.anchor),
      connectedAnchor(def.connectedAnchor),
      autoConfigureConnectedAnchor(def.autoConfigureConnectedAnchor),
      useLimits(def.useLimits),
      limits(def.limits),
      useMotor(def.useMotor),
      motor(def.motor) {}

void HingeJoint2D::SetAnchor(Vec2 local) {
    anchor = local;
    Recreate();
}

void HingeJoint2D::SetConnectedAnchor(Vec2 local) {
    connectedAnchor = local;
    // With the flag left on, the next Build would overwrite the anchor just given.
    autoConfigureConnectedAnchor = false;
    Recreate();
}

void HingeJoint2D::SetAutoConfigureConnectedAnchor(bool autoConfigure) {
    autoConfigureConnectedAnchor = autoConfigure;
    Recreate();
}

void HingeJoint2D::SetUseLimits(bool use) {
    useLimits = use;
    if (IsConnected()) Revolute(Record())->EnableLimit(use);
}

void HingeJoint2D::SetLimits(JointAngleLimits2D newLimits) {
    limits = newLimits;
    if (IsConnected()) ApplyLimits();
}

void HingeJoint2D::SetUseMotor(bool use) {
    useMotor = use;
    if (IsConnected()) Revolute(Record())->EnableMotor(use);
}

void HingeJoint2D::SetMotor(JointMotor2D newMotor) {
    motor = newMotor;
    if (IsConnected()) ApplyMotor();
}

float HingeJoint2D::JointAngle() const {
    return IsConnected() ? Revolute(Record())->GetJointAngle() * kRadToDeg : 0.0f;
}

float HingeJoint2D::JointSpeed() const {
    return IsConnected() ? Revolute(Record())->GetJointSpeed() * kRadToDeg : 0.0f;
}

// Box2D requires lower <= upper, so limits of 30 and -10 become -10 and 30. The swap changes the
// stored field, and Limits() reports the sorted pair afterwards.
void HingeJoint2D::SortLimits() {
    if (limits.lower <= limits.upper) return;
    LogWarning("HingeJoint2D on '" + GetGameObject().Name() +
               "': limits: lower is above upper; swapped");
    std::swap(limits.lower, limits.upper);
}

void HingeJoint2D::ApplyLimits() {
    SortLimits();
    if (IsConnected())
        Revolute(Record())->SetLimits(limits.lower * kDegToRad, limits.upper * kDegToRad);
}

void HingeJoint2D::ApplyMotor() {
    if (!IsConnected()) return;
    b2RevoluteJoint* joint = Revolute(Record());
    joint->SetMotorSpeed(motor.motorSpeed * kDegToRad);
    joint->SetMaxMotorTorque(motor.maxMotorTorque);
}

void HingeJoint2D::Build(detail::JointBuilder& builder) {
    const Transform* connected = builder.ConnectedTransform();
    const Vec2 worldAnchor = builder.OwnTransform().TransformPoint(anchor);
    // The computed anchor is written to the field, so ConnectedAnchor() returns it, and it is
    // worked out afresh at every Build while the flag is on.
    if (autoConfigureConnectedAnchor)
        connectedAnchor = connected ? connected->InverseTransformPoint(worldAnchor) : worldAnchor;
    const Vec2 worldConnected =
        connected ? connected->TransformPoint(connectedAnchor) : connectedAnchor;
    // This has to come before SortLimits, as a NaN limit fails its comparison and would be
    // reported as swapped. Infinity is refused too, even for the motor torque.
    const bool isSound = detail::Bounded(worldAnchor, detail::kMaxCoordinate) &&
                         detail::Bounded(worldConnected, detail::kMaxCoordinate) &&
                         std::isfinite(limits.lower) && std::isfinite(limits.upper) &&
                         std::isfinite(motor.motorSpeed) && std::isfinite(motor.maxMotorTorque);
    if (!isSound) {
        LogWarning("HingeJoint2D on '" + GetGameObject().Name() +
                   "': an anchor, limit or motor value is not a finite number; no joint made");
        return;
    }

    b2RevoluteJointDef def;
    // Body A is the connected side and body B this object's. The anchors go through world space
    // because the def wants them in each body's frame, not in the object's local space.
    def.localAnchorA = builder.BodyA().GetLocalPoint(detail::ToB2(worldConnected));
    def.localAnchorB = builder.BodyB().GetLocalPoint(detail::ToB2(worldAnchor));
    // Makes the present pose count as angle 0. With this body at 30 degrees and the other at 10
    // the reference is 20; turning this body to 50 then gives a joint angle of 50 - 10 - 20 = 20.
    def.referenceAngle = builder.BodyB().GetAngle() - builder.BodyA().GetAngle();
    SortLimits();
    def.enableLimit = useLimits;
    def.lowerAngle = limits.lower * kDegToRad;
    def.upperAngle = limits.upper * kDegToRad;
    def.enableMotor = useMotor;
    def.motorSpeed = motor.motorSpeed * kDegToRad;
    def.maxMotorTorque = motor.maxMotorTorque;
    builder.Create(def);
}

}  // namespace engine
