#pragma once

#include "engine/physics/Joint2D.h"

namespace engine {

struct JointAngleLimits2D {
    // Degrees of this body's rotation relative to the connected body, counted from their angle
    // when the joint was made; counter-clockwise positive. lower <= upper.
    float lower = 0.0f;
    float upper = 0.0f;
};

struct JointMotor2D {
    float motorSpeed = 0.0f;          // degrees/s
    float maxMotorTorque = 10000.0f;  // N·m
};

struct HingeJoint2DDef {
    Rigidbody2D* connectedBody = nullptr;  // null: pinned to the world
    Vec2 anchor;                           // this object's local space
    // The connected object's local space, or a world point without a connected body.
    Vec2 connectedAnchor;
    // Compute connectedAnchor so that both anchors meet where `anchor` is when the joint is made.
    bool autoConfigureConnectedAnchor = true;
    bool useLimits = false;
    JointAngleLimits2D limits;
    bool useMotor = false;
    JointMotor2D motor;
    float breakForce = kUnbreakable;   // N
    float breakTorque = kUnbreakable;  // N·m
    bool enableCollision = false;
};

class HingeJoint2D final : public Joint2D {
public:
    explicit HingeJoint2D(HingeJoint2DDef def = {});

    Vec2 Anchor() const { return anchor; }
    void SetAnchor(Vec2 local);
    Vec2 ConnectedAnchor() const { return connectedAnchor; }
    void SetConnectedAnchor(Vec2 local);
    bool AutoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool autoConfigure);

    bool UseLimits() const { return useLimits; }
    void SetUseLimits(bool use);
    JointAngleLimits2D Limits() const { return limits; }
    void SetLimits(JointAngleLimits2D newLimits);
    bool UseMotor() const { return useMotor; }
    void SetUseMotor(bool use);
    JointMotor2D Motor() const { return motor; }
    void SetMotor(JointMotor2D newMotor);

    // Current angle (degrees, as the limits count it) and its rate (degrees/s); 0 without a joint.
    float JointAngle() const;
    float JointSpeed() const;

private:
    friend struct detail::Internals;  // registers the authored fields
    void Build(detail::JointBuilder& builder) override;
    void SortLimits();
    void ApplyLimits();
    void ApplyMotor();

    Vec2 anchor;
    Vec2 connectedAnchor;
    bool autoConfigureConnectedAnchor;
    bool useLimits;
    JointAngleLimits2D limits;
    bool useMotor;
    JointMotor2D motor;
};

}  // namespace engine
