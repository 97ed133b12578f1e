#pragma once
// What a joint needs to create its Box2D joint: the two bodies and their objects' transforms.

#include <box2d/box2d.h>

namespace engine {
class Transform;
}

namespace engine::detail {

class JointBuilder {
public:
    // connectedTransform is null when bodyA is the world's anchor body.
    JointBuilder(b2World& world, b2Body& bodyA, b2Body& bodyB, const Transform* connectedTransform,
                 const Transform& ownTransform, bool collideConnected, void* userData);

    b2Body& BodyA() const { return bodyA; }  // connected body (or the world)
    b2Body& BodyB() const { return bodyB; }  // this joint's own body
    const Transform* ConnectedTransform() const { return connectedTransform; }
    const Transform& OwnTransform() const { return ownTransform; }

    // Fills in the bodies, collideConnected and user data, then creates the joint.
    b2Joint* Create(b2JointDef& def);
    b2Joint* Created() const { return created; }

private:
    b2World& world;
    b2Body& bodyA;
    b2Body& bodyB;
    const Transform* connectedTransform;
    const Transform& ownTransform;
    bool collideConnected;
    void* userData;
    b2Joint* created = nullptr;
};

}  // namespace engine::detail
