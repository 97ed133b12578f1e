#pragma once
// An object held in the ragdoll's hand by a hinge joint. It damps like a body part and drops
// away when it hits a breaking trap ("TrapBreak").

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {
class Rigidbody2D;
class HingeJoint2D;
}  // namespace engine
class BodyPart;

class HandItem : public engine::Component {
public:
    // Authored.
    engine::Rigidbody2D* rb = nullptr;
    engine::Ref<engine::HingeJoint2D> connectPoint;  // the joint that holds the item
    float decelerationRate = 0.8f;
    float fastDecelerationRate = 0.5f;
    float maxVelocityThreshold = 530.0f;

    void AddForce(engine::Vec2 force);
    void StopForce(bool immediate);
    // Connects the holding joint to the hand part's body.
    void AttachTo(BodyPart* hand);

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    bool WantsUpdates() const override { return false; }
};
