/*
 * Creates a Box2D joint between two given bodies: Create overwrites the shared fields of the
 * caller's definition, leaving the type-specific ones alone, and remembers the result, which is
 * null until then.
 */
#include "engine/physics/detail/JointBuilder.h"

namespace engine::detail {

JointBuilder::JointBuilder(b2World& w, b2Body& a, b2Body& b, const Transform* connected,
                           const Transform& own, bool collide, void* data)
    : world(w),
      bodyA(a),
      bodyB(b),
      connectedTransform(connected),
      ownTransform(own),
      collideConnected(collide),
      userData(data) {}

b2Joint* JointBuilder::Create(b2JointDef& def) {
    def.bodyA = &bodyA;
    def.bodyB = &bodyB;
    def.collideConnected = collideConnected;
    def.userData.pointer = reinterpret_cast<uintptr_t>(userData);
    created = world.CreateJoint(&def);
    return created;
}

}  // namespace engine::detail
