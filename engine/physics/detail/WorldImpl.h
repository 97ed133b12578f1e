#pragma once
// The Box2D world behind PhysicsWorld: the lists the step walks, the contact bookkeeping and
// the event buffer. Sections: bodies, colliders, joints, the step, events, queries.

#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/math/Affine2.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Ref.h"

namespace engine {
class CharacterController2D;
class Collider2D;
class Joint2D;
class Rigidbody2D;
}  // namespace engine

namespace engine::detail {

struct BodyRecord;
struct ColliderRecord;
struct JointRecord;

class WorldImpl final : public b2ContactListener,
                        public b2ContactFilter,
                        public b2DestructionListener {
public:
    explicit WorldImpl(const PhysicsWorldDef& def);
    ~WorldImpl() override;

    b2World& Box2D() { return world; }
    const b2World& Box2D() const { return world; }
    PhysicsWorldDef settings;

    // --- bodies
    // Creates the Box2D body if needed and puts it in the simulation (also called by a collider
    // that is switched on before its rigidbody in the same activation).
    void EnsureBody(BodyRecord& record);
    void EnableBody(BodyRecord& record);
    void DisableBody(BodyRecord& record);
    void DestroyBody(BodyRecord& record);
    // Teleports the body when game code moved its transform since our last sync.
    void SyncBodyFromTransform(BodyRecord& record);
    void ApplyMass(BodyRecord& record);

    // --- colliders
    uint32_t NextColliderId() { return nextColliderId++; }
    void AttachCollider(ColliderRecord& record);
    void DetachCollider(ColliderRecord& record);
    // Destroys and recreates the fixtures on the same body (a shape field changed).
    void RebuildCollider(ColliderRecord& record);
    void ForgetCollider(ColliderRecord& record);  // drops its ignore pairs
    bool IsTouching(const ColliderRecord& a, const ColliderRecord& b) const;

    // --- joints
    void RequestJoint(JointRecord& record);
    void RemoveJoint(JointRecord& record);
    float InverseStep() const { return lastInverseStep; }

    // --- moves and surfaces
    void RequestMove(BodyRecord& record);
    void SetSimulated(BodyRecord& record, bool simulated);
    void SetInterpolated(BodyRecord& record, bool interpolated);
    // Friction, bounciness and density changed: update the fixtures in place.
    void RefreshSurface(ColliderRecord& record);
    void WakeAll();

    // --- character controllers: their triggers are tracked after every step
    void AddCharacter(CharacterController2D& character);
    void RemoveCharacter(CharacterController2D& character);

    // --- the step
    void Step(float dt);
    // After the frame's steps: interpolated bodies show a blend of their last two poses.
    void Interpolate(float frameDt);
    void Quit() { hasQuit = true; }
    // Delivers exits caused by switching things off between steps, unless a step or a delivery
    // is running (then they go out with it).
    void FlushOutsideStep();

    // --- filtering
    void SetIgnored(ColliderRecord& a, ColliderRecord& b, bool ignore);
    bool IsIgnored(const ColliderRecord& a, const ColliderRecord& b) const;
    void SetLayerIgnored(int layerA, int layerB, bool ignore);
    bool IsLayerIgnored(int layerA, int layerB) const;

    // --- queries
    void OverlapPoint(Vec2 point, uint32_t layerMask, std::vector<Collider2D*>& out,
                      bool firstOnly) const;
    void Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                 std::vector<RaycastHit2D>& out, bool nearestOnly) const;
    bool PassesQueryFilter(const b2Fixture& fixture, uint32_t layerMask) const;

    // Box2D callbacks: they only record.
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

private:
    struct Touch {
        int count = 0;  // touching fixture pairs of the two colliders
        bool isTrigger = false;
    };
    enum class EventKind : uint8_t { Enter, Exit };
    struct ContactEvent {
        EventKind kind = EventKind::Enter;
        bool isTrigger = false;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        int pointCount = 0;
        b2Vec2 points[2];
        float separations[2] = {0.0f, 0.0f};
        b2Vec2 normal{0.0f, 0.0f};            // from a towards b
        b2Vec2 relativeVelocity{0.0f, 0.0f};  // b's velocity minus a's
        Ref<Rigidbody2D> bodyA;  // hosts when recorded: a switched-off collider has none later
        Ref<Rigidbody2D> bodyB;
    };

    static uint64_t PairKey(uint32_t a, uint32_t b);
    ColliderRecord* RecordOf(const b2Fixture* fixture) const;
    Rigidbody2D* FindHost(Collider2D& collider) const;
    void AdoptColliders(BodyRecord& host);
    Affine2 ShapeFrame(const ColliderRecord& record) const;
    void BuildFixtures(ColliderRecord& record);
    void DestroyFixtures(ColliderRecord& record);
    void SyncOwnBody(ColliderRecord& record);
    void RebuildIfReshaped(ColliderRecord& record);
    void WakeBodiesNear(ColliderRecord& record);
    void WakeTouching(b2Body& body, const ColliderRecord* only);

    void SyncFromTransforms();
    void CreatePendingJoints();
    bool TryCreateJoint(JointRecord& record);
    void ApplyMoves(float dt);
    void RestoreAfterMoves();
    void WriteTransforms();
    void WritePose(BodyRecord& record, b2Vec2 position, float angle);
    void CheckJointBreaks(float dt);
    void Dispatch();
    void TrackCharacters();
    void Deliver(const ContactEvent& event);
    void DeliverBreak(Joint2D& joint);

    b2World world;
    b2Body* ground = nullptr;  // anchor of joints pinned to the world
    std::vector<BodyRecord*> bodies;
    std::vector<ColliderRecord*> ownBodyColliders;  // on a static body of their own
    std::vector<ColliderRecord*> childColliders;    // on an ancestor's rigidbody
    std::vector<JointRecord*> joints;               // with a Box2D joint
    std::vector<JointRecord*> pendingJoints;
    std::vector<BodyRecord*> movers;
    std::vector<CharacterController2D*> characters;  // with a MovePosition/MoveRotation target
    std::unordered_map<uint64_t, Touch> touching;
    std::unordered_set<uint64_t> ignoredPairs;
    uint32_t layerMasks[32];
    bool hasLayerRules = false;
    std::vector<ContactEvent> events;
    std::vector<ContactEvent> delivering;
    std::vector<Ref<Joint2D>> brokenJoints;
    uint32_t nextColliderId = 1;
    float lastInverseStep = 50.0f;
    float lastStep = 0.02f;
    float sinceStep = 0.0f;  // game time since the last step, as the scene's accumulator holds it
    int interpolatedCount = 0;  // live bodies that interpolate
    bool isInFixedStep = false;
    bool isDispatching = false;
    bool hasQuit = false;
};

}  // namespace engine::detail
