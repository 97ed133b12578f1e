/*
 * Registers the physics components and their authored fields with the component registry, under
 * string names. The public function only forwards to a static member of Internals, because the
 * fields are private and the component classes befriend that struct. Value structs are registered
 * first, then the components whose fields use them. Fields are given as member pointers, so access
 * through them bypasses the setters and their checks.
 */
#include "engine/physics/PhysicsRegistration.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CharacterController2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/Internals.h"

namespace engine {
namespace {

// Registers the four fields the collider types share and returns the builder, so that the caller
// can chain the fields of its own shape. `common` comes in as a parameter because this free
// function is no friend of Collider2D and may not name the private member; using a pointer to it
// that a friend has formed is allowed.
template <class T>
ComponentRegistry::Builder<T> Collider(const char* name, Collider2DDef Collider2D::*common) {
    auto builder = ComponentRegistry::Register<T>(name);
    // Each field is reached in two steps, first the Collider2DDef inside the component and then
    // the member inside that. The result of the chain is dropped here, so `builder` itself is what
    // carries on.
    builder.Field("offset", common, &Collider2DDef::offset)
        .Field("isTrigger", common, &Collider2DDef::isTrigger)
        .Field("material", common, &Collider2DDef::material)
        .Field("density", common, &Collider2DDef::density);
    return builder;
}

}  // namespace

// Has no access to the private fields itself, hence the detour through Internals.
void RegisterPhysicsComponents() {
    detail::Internals::RegisterComponents();
}

namespace detail {

// A new authored field has to be added here as well as to its class, and a private one needs the
// class to befriend Internals.
void Internals::RegisterComponents() {
    ComponentRegistry::RegisterStruct<PhysicsMaterial2D>()
        .Field("friction", &PhysicsMaterial2D::friction)
        .Field("bounciness", &PhysicsMaterial2D::bounciness);
    ComponentRegistry::RegisterStruct<JointAngleLimits2D>()
        .Field("lower", &JointAngleLimits2D::lower)
        .Field("upper", &JointAngleLimits2D::upper);
    ComponentRegistry::RegisterStruct<JointMotor2D>()
        .Field("motorSpeed", &JointMotor2D::motorSpeed)
        .Field("maxMotorTorque", &JointMotor2D::maxMotorTorque);

    // Rigidbody2D keeps its settings in one def struct, so this pointer is the first step to every
    // field below.
    constexpr auto body = &Rigidbody2D::def;
    ComponentRegistry::Register<Rigidbody2D>("Rigidbody2D")
        .Field("bodyType", body, &Rigidbody2DDef::bodyType, {"Dynamic", "Kinematic", "Static"})
        .Field("mass", body, &Rigidbody2DDef::mass)
        .Field("useAutoMass", body, &Rigidbody2DDef::useAutoMass)
        .Field("gravityScale", body, &Rigidbody2DDef::gravityScale)
        .Field("linearDrag", body, &Rigidbody2DDef::linearDrag)
        .Field("angularDrag", body, &Rigidbody2DDef::angularDrag)
        .Field("fixedRotation", body, &Rigidbody2DDef::fixedRotation)
        .Field("isBullet", body, &Rigidbody2DDef::isBullet)
        .Field("isSimulated", body, &Rigidbody2DDef::isSimulated)
        .Field("isSleepAllowed", body, &Rigidbody2DDef::isSleepAllowed)
        .Field("isInterpolated", body, &Rigidbody2DDef::isInterpolated)
        .Field("velocity", body, &Rigidbody2DDef::velocity)
        .Field("angularVelocity", body, &Rigidbody2DDef::angularVelocity);

    // Access is checked where the member is named, which is here inside a friend; the helper then
    // receives a plain pointer value.
    constexpr auto common = &Collider2D::common;
    // Shape fields are direct members of the collider and take a single member pointer, unlike the
    // shared ones nested in `common`.
    Collider<BoxCollider2D>("BoxCollider2D", common)
        .Field("size", &BoxCollider2D::size)
        .Field("edgeRadius", &BoxCollider2D::edgeRadius);
    Collider<CircleCollider2D>("CircleCollider2D", common)
        .Field("radius", &CircleCollider2D::radius);
    Collider<CapsuleCollider2D>("CapsuleCollider2D", common)
        .Field("size", &CapsuleCollider2D::size)
        .Field("direction", &CapsuleCollider2D::direction, {"Vertical", "Horizontal"});
    Collider<PolygonCollider2D>("PolygonCollider2D", common)
        .Field("points", &PolygonCollider2D::points);
    Collider<EdgeCollider2D>("EdgeCollider2D", common)
        .Field("points", &EdgeCollider2D::points)
        .Field("edgeRadius", &EdgeCollider2D::edgeRadius)
        .Field("isOneSided", &EdgeCollider2D::isOneSided);

    // These values arrive without passing SetSize or SetCenter; the controller checks them in
    // Awake.
    constexpr auto character = &CharacterController2D::def;
    ComponentRegistry::Register<CharacterController2D>("CharacterController2D")
        .Field("size", character, &CharacterController2DDef::size)
        .Field("center", character, &CharacterController2DDef::center)
        .Field("skinWidth", character, &CharacterController2DDef::skinWidth)
        .Field("slopeLimit", character, &CharacterController2DDef::slopeLimit);

    // The first four fields belong to the Joint2D base and are named through it, since that class
    // declares them and grants the access. A further joint type would have to list them again, as
    // there is no shared helper like the one for colliders. Limits authored in the wrong order are
    // accepted here and get sorted when the hinge is built.
    ComponentRegistry::Register<HingeJoint2D>("HingeJoint2D")
        .Field("connectedBody", &Joint2D::connectedBody)
        .Field("breakForce", &Joint2D::breakForce)
        .Field("breakTorque", &Joint2D::breakTorque)
        .Field("enableCollision", &Joint2D::enableCollision)
        .Field("anchor", &HingeJoint2D::anchor)
        .Field("connectedAnchor", &HingeJoint2D::connectedAnchor)
        .Field("autoConfigureConnectedAnchor", &HingeJoint2D::autoConfigureConnectedAnchor)
        .Field("useLimits", &HingeJoint2D::useLimits)
        .Field("limits", &HingeJoint2D::limits)
        .Field("useMotor", &HingeJoint2D::useMotor)
        .Field("motor", &HingeJoint2D::motor);
}

}  // namespace detail
}  // namespace engine
