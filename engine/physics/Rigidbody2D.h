#pragma once
// A rigid body on the object: it drives the object's transform after every physics step, and a
// transform moved by game code teleports it. Colliders on this object and on its children (up to
// the next rigidbody) are attached to it. The body leaves the simulation while its object is
// inactive and comes back, with its velocity, when the object is active again.

#include <memory>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

namespace detail {
struct BodyRecord;
struct Internals;
}  // namespace detail

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

enum class ForceMode2D {
    Force,    // N (or N·m): acts during the next physics step only, then is cleared
    Impulse,  // N·s (or N·m·s): changes the velocity at once
};

struct Rigidbody2DDef {
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1.0f;         // kg, > 0; the colliders' shapes only spread it (inertia, centre)
    bool useAutoMass = false;  // mass = the colliders' areas × densities instead
    float gravityScale = 1.0f;
    float linearDrag = 0.0f;    // 1/s
    float angularDrag = 0.05f;  // 1/s
    bool fixedRotation = false;
    bool isBullet = false;  // continuous collision against other moving bodies too
    bool isSimulated = true;
    bool isSleepAllowed = true;
    // Between physics steps the transform shows the body between its last two poses (one step
    // behind), so motion looks smooth when frames and steps do not line up.
    bool isInterpolated = false;
    Vec2 velocity;                 // m/s, initial
    float angularVelocity = 0.0f;  // degrees/s, initial
};

class Rigidbody2D final : public Component {
public:
    explicit Rigidbody2D(Rigidbody2DDef def = {});
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return def.bodyType; }
    void SetBodyType(RigidbodyType2D type);
    bool IsDynamic() const { return def.bodyType == RigidbodyType2D::Dynamic; }
    bool IsKinematic() const { return def.bodyType == RigidbodyType2D::Kinematic; }

    float Mass() const;  // kg; 0 for kinematic and static bodies
    void SetMass(float kg);
    bool UseAutoMass() const { return def.useAutoMass; }
    void SetUseAutoMass(bool use);
    float Inertia() const;  // kg·m² about the centre of mass
    Vec2 WorldCenterOfMass() const;

    float GravityScale() const { return def.gravityScale; }
    void SetGravityScale(float scale);
    float LinearDrag() const { return def.linearDrag; }
    void SetLinearDrag(float drag);
    float AngularDrag() const { return def.angularDrag; }
    void SetAngularDrag(float drag);
    bool FixedRotation() const { return def.fixedRotation; }
    void SetFixedRotation(bool fixed);
    bool IsBullet() const { return def.isBullet; }
    void SetBullet(bool bullet);
    // A body that is not simulated neither moves nor collides nor shows up in queries.
    bool IsSimulated() const { return def.isSimulated; }
    void SetSimulated(bool simulated);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const;  // degrees/s, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);
    Vec2 GetPointVelocity(Vec2 worldPoint) const;

    // Body pose in the world; without a body yet, the transform's.
    Vec2 Position() const;
    float Rotation() const;  // degrees
    // Teleports body and transform now.
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);
    // Moves there during the next step with the velocity that takes it there, so contacts along
    // the way are resolved; the body's own velocity is back afterwards. Meant for kinematic
    // bodies; on dynamic ones it overrides the step's motion.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    bool IsInterpolated() const { return def.isInterpolated; }
    void SetInterpolated(bool interpolated);

    bool IsSleepAllowed() const { return def.isSleepAllowed; }
    void SetSleepAllowed(bool allowed);
    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    void WakeUp();
    // Stops the body (velocity and pending forces cleared) until something wakes it.
    void Sleep();

    // Only dynamic, simulated bodies in the world react; force on a sleeping body wakes it.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    friend struct detail::Internals;
    detail::BodyRecord& Record();
    // Says once per body that a NaN or infinite `what` was ignored.
    void RefuseNonFinite(const char* what);

    Rigidbody2DDef def;
    std::unique_ptr<detail::BodyRecord> record;
    bool hasRefusedInput = false;
};

}  // namespace engine
