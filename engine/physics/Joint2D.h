#pragma once
// A joint from the rigidbody on this object to a connected rigidbody, or to a fixed point in the
// world when there is none. It exists while it is enabled and both bodies exist; it is created
// at the next physics step from the poses the bodies have then.
//
// Breaking: after each step the joint's reaction force (and torque) is compared with
// breakForce (breakTorque); when it reaches it the joint is removed, OnJointBreak2D goes to the
// components of this object, and this component is destroyed at the end of the frame (hold
// joints as Ref<> to see that). A limit of 0 tears the joint at the next step.

#include <limits>
#include <memory>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Rigidbody2D;

namespace detail {
struct JointRecord;
class JointBuilder;
struct Internals;
}  // namespace detail

constexpr float kUnbreakable = std::numeric_limits<float>::infinity();

class Joint2D : public Component {
public:
    ~Joint2D() override;

    // The rigidbody on this object (the joint does nothing without one).
    Rigidbody2D* AttachedRigidbody() const;
    Rigidbody2D* ConnectedBody() const { return connectedBody.Get(); }
    // Null pins the joint to the world. Recreates the joint at the next step.
    void SetConnectedBody(Rigidbody2D* body);
    // Whether the two joined bodies still collide with each other.
    bool EnableCollision() const { return enableCollision; }
    void SetEnableCollision(bool enable);

    float BreakForce() const { return breakForce; }  // N
    void SetBreakForce(float force);
    float BreakTorque() const { return breakTorque; }  // N·m
    void SetBreakTorque(float torque);

    // What the joint applied during the last step.
    Vec2 ReactionForce() const;
    float ReactionTorque() const;
    // The Box2D joint exists now (false before the first step, while off, after a break).
    bool IsConnected() const;
    bool IsBroken() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

protected:
    Joint2D(Rigidbody2D* connected, bool enableCollision, float breakForce, float breakTorque);
    // Drops the Box2D joint so that it is made again from the current fields at the next step.
    void Recreate();
    detail::JointRecord& Record() const;

private:
    friend struct detail::Internals;
    // Creates the Box2D joint between the bodies the builder holds.
    virtual void Build(detail::JointBuilder& builder) = 0;

    Ref<Rigidbody2D> connectedBody;
    bool hasConnectedBody = false;  // a connected body was set (so an empty Ref means it died)
    bool enableCollision;
    float breakForce;
    float breakTorque;
    mutable std::unique_ptr<detail::JointRecord> record;
};

}  // namespace engine
