#pragma once
// The one door from the module's implementation into its components' private state.

#include "engine/physics/CharacterController2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::detail {

class WorldImpl;
class ShapeBuilder;
class JointBuilder;
struct BodyRecord;
struct ColliderRecord;
struct JointRecord;

struct Internals {
    static WorldImpl& Of(PhysicsWorld& world) { return *world.impl; }
    static BodyRecord& Of(Rigidbody2D& rb) { return rb.Record(); }
    static ColliderRecord& Of(const Collider2D& collider) { return collider.Record(); }
    static JointRecord& Of(const Joint2D& joint) { return joint.Record(); }

    static const Rigidbody2DDef& Def(const Rigidbody2D& rb) { return rb.def; }
    static const Collider2DDef& Common(const Collider2D& collider) { return collider.common; }
    static const char* TypeName(const Collider2D& collider) { return collider.TypeName(); }
    static std::string Describe(const Collider2D& collider) { return collider.Describe(); }
    static void BuildShapes(const Collider2D& collider, ShapeBuilder& builder) {
        collider.BuildShapes(builder);
    }
    static void Build(Joint2D& joint, JointBuilder& builder) { joint.Build(builder); }
    static void TrackTriggers(CharacterController2D& character) { character.TrackTriggers(); }
    // Adds every physics component and its authored fields to the component registry.
    static void RegisterComponents();

    // The connected body was set and has since been destroyed.
    static bool HasLostConnectedBody(const Joint2D& joint) {
        return joint.hasConnectedBody && !joint.connectedBody;
    }
};

// The physics world of the scene `component` lives in.
WorldImpl& WorldOf(const Component& component);

}  // namespace engine::detail
