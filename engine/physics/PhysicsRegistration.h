#pragma once
// Makes the physics components authorable in prefabs. Type names are the class names; fields:
//
//   Rigidbody2D        bodyType (Dynamic | Kinematic | Static), mass, useAutoMass, gravityScale,
//                      linearDrag, angularDrag, fixedRotation, isBullet, isSimulated,
//                      isSleepAllowed, isInterpolated, velocity, angularVelocity
//   every collider     offset, isTrigger, material {friction, bounciness}, density
//   BoxCollider2D      size, edgeRadius
//   CircleCollider2D   radius
//   CapsuleCollider2D  size, direction (Vertical | Horizontal)
//   PolygonCollider2D  points
//   EdgeCollider2D     points, edgeRadius, isOneSided
//   HingeJoint2D       connectedBody, anchor, connectedAnchor, autoConfigureConnectedAnchor,
//                      useLimits, limits {lower, upper}, useMotor, motor {motorSpeed,
//                      maxMotorTorque}, breakForce, breakTorque, enableCollision
//
// Units and defaults are those of the definition structs (Rigidbody2DDef, ...).

namespace engine {

// Called by the app at start-up, before any prefab loads.
void RegisterPhysicsComponents();

}  // namespace engine
