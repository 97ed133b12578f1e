/*
 * Runs a Box2D world for the game's components and keeps their transforms and bodies in agreement.
 * A step pushes moved transforms into bodies, makes waiting joints, turns move requests into
 * velocities, runs the solver and writes the poses back. Contact callbacks can fire while the
 * world is locked, so they queue events, and Dispatch hands these to component hooks afterwards.
 * The `synced` matrix in a record tells a move made by game code from a pose written here, so
 * whatever writes a body's transform must refresh it.
 */
#include "engine/physics/detail/WorldImpl.h"

// Sections: construction, bodies, colliders, joints, the step, events, filtering, queries.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/physics/CharacterController2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/BodyRecord.h"
#include "engine/physics/detail/Box2DMath.h"
#include "engine/physics/detail/ColliderRecord.h"
#include "engine/physics/detail/Internals.h"
#include "engine/physics/detail/JointBuilder.h"
#include "engine/physics/detail/JointRecord.h"
#include "engine/physics/detail/PhysicsLimits.h"
#include "engine/physics/detail/ShapeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine::detail {
namespace {

// Shape frames are recomputed from float transforms every step; differences below this
// (relative to the distance from the origin) are rounding, not a real move or rescale.
constexpr float kFrameTolerance = 1e-4f;
// Ray casts need an end point; this is far beyond any level.
constexpr float kLongestRay = 10000.0f;

// Keeps the order of the rest, which matters for `bodies`, sorted by depth. An absent value is no
// error, so callers need not check first.
template <typename T>
void EraseValue(std::vector<T*>& list, T* value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

struct Pose {
    b2Vec2 position;
    float angle;  // radians
};

// The pose a transform gives its body, clamped into the world; nothing when the transform holds
// a NaN or an infinity (said once per object), so the body stays where it was.
std::optional<Pose> PoseOf(const Transform& transform, bool& hasComplained) {
    const Affine2& m = transform.LocalToWorld();
    // A finite position is clamped, so x = 250000 gives a body at x = 100000. A NaN or infinity in
    // the position or the rotation falls through to the warning.
    std::optional<b2Vec2> position = Bounded(Vec2{m.tx, m.ty}, kMaxCoordinate);
    const float angle = transform.Rotation() * kDegToRad;
    if (position && std::isfinite(angle)) return Pose{*position, angle};
    if (!hasComplained) {
        LogWarning("Physics: '" + transform.GetGameObject().Path() +
                   "' has a position or rotation that is not a finite number; its body stays put");
        hasComplained = true;
    }
    return std::nullopt;
}

// Counts ancestors: 0 for a root object, 2 for a grandchild. WriteTransforms sorts by it.
int DepthOf(const GameObject& object) {
    int depth = 0;
    for (const GameObject* o = object.Parent(); o; o = o->Parent())
        ++depth;
    return depth;
}

// Layers serve as shift counts in 32-bit masks, where a shift by 32 or more is undefined, and as
// indexes into `layerMasks`.
bool IsLayerValid(int layer) {
    return layer >= 0 && layer < 32;
}

// Every live component on `object` gets `hook`.
template <typename Hook>
void SendToObject(GameObject& object, Hook&& hook) {
    for (Component* c : object.Components())
        if (c->IsActiveAndEnabled()) hook(*c);
}

// The collider's object, then its rigidbody's object when that is another one.
template <typename Hook>
void SendToSide(Collider2D& self, Rigidbody2D* body, Hook&& hook) {
    GameObject& own = self.GetGameObject();
    SendToObject(own, hook);
    // Comparing the objects keeps a collider that sits beside its rigidbody from hearing one event
    // twice.
    if (body && &body->GetGameObject() != &own) SendToObject(body->GetGameObject(), hook);
}

}  // namespace

// ---------------------------------------------------------------- construction

WorldImpl::WorldImpl(const PhysicsWorldDef& def) : settings(def), world(detail::ToB2(def.gravity)) {
    world.SetContactListener(this);
    world.SetContactFilter(this);
    world.SetDestructionListener(this);
    // A default definition gives a static body at the origin. TryCreateJoint uses it as the other
    // end of a joint that has no connected body.
    b2BodyDef groundDef;
    ground = world.CreateBody(&groundDef);
    std::fill(std::begin(layerMasks), std::end(layerMasks), kAllLayers);
}

// Cuts the callbacks first, so that tearing down the world cannot reach event lists and maps that
// go with this object.
WorldImpl::~WorldImpl() {
    world.SetContactListener(nullptr);
    world.SetDestructionListener(nullptr);
}

ColliderRecord* WorldImpl::RecordOf(const b2Fixture* fixture) const {
    // Box2D 2.4 only offers the user data through a non-const getter.
    return reinterpret_cast<ColliderRecord*>(
        const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// Sorts the ids so that both orders give one key: (7, 3) and (3, 7) both become 3 << 32 | 7.
// `touching` and `ignoredPairs` rely on this.
uint64_t WorldImpl::PairKey(uint32_t a, uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<uint64_t>(a) << 32) | b;
}

// ---------------------------------------------------------------- bodies

void WorldImpl::EnsureBody(BodyRecord& record) {
    // Works in two stages: the first call makes the Box2D body, and a call on a record that is not
    // live switches it on. DisableBody keeps the body, so coming back reuses it. On a live record
    // nothing happens.
    Rigidbody2D& rb = *record.owner;
    const Rigidbody2DDef& def = Internals::Def(rb);
    Transform& transform = rb.GetTransform();
    if (!record.body) {
        b2BodyDef bodyDef;
        bodyDef.type = ToB2(def.bodyType);
        const Affine2& m = transform.LocalToWorld();
        // A new body needs some pose, so a non-finite transform puts it at the origin.
        // SyncBodyFromTransform, by contrast, leaves an existing body where it is.
        const Pose pose = PoseOf(transform, record.hasComplained).value_or(Pose{{0, 0}, 0});
        bodyDef.position = pose.position;
        bodyDef.angle = pose.angle;
        bodyDef.linearVelocity = detail::ToB2(def.velocity);
        bodyDef.angularVelocity = def.angularVelocity * kDegToRad;
        bodyDef.linearDamping = def.linearDrag;
        bodyDef.angularDamping = def.angularDrag;
        bodyDef.allowSleep = def.isSleepAllowed;
        bodyDef.fixedRotation = def.fixedRotation;
        bodyDef.bullet = def.isBullet;
        bodyDef.gravityScale = def.gravityScale;
        // Stays out of the simulation until the second stage has matched it to its transform and
        // applied isSimulated.
        bodyDef.enabled = false;
        bodyDef.userData.pointer = reinterpret_cast<uintptr_t>(&record);
        record.body = world.CreateBody(&bodyDef);
        // Marks the transform as already seen, so for a new body the sync below returns at once.
        record.synced = m;
        record.writtenPosition = bodyDef.position;
        record.writtenAngle = bodyDef.angle;
        record.depth = DepthOf(rb.GetGameObject());
        bodies.push_back(&record);
        ApplyMass(record);
    }
    if (!record.isLive) {
        record.isLive = true;
        record.isLeaving = false;
        // The transform may have moved while the body was off, so the pose is caught up before
        // enabling. isLive is set beforehand because SetInterpolated refuses a record that is not
        // live.
        SyncBodyFromTransform(record);
        record.body->SetEnabled(def.isSimulated);
        SetInterpolated(record, def.isInterpolated);
    }
}

void WorldImpl::EnableBody(BodyRecord& record) {
    EnsureBody(record);
    // Takes over live colliders that had a host further up or a static body of their own; the new
    // body has to exist by then.
    AdoptColliders(record);
}

void WorldImpl::DisableBody(BodyRecord& record) {
    if (!record.isLive) return;
    // Makes FindHost pass over this body, so AttachCollider finds the next host up or gives the
    // collider a static body of its own.
    record.isLeaving = true;
    // Colliders that stay on (the rigidbody alone went) move to the next host up.
    auto attached = record.colliders;
    // Loops over a copy, because DetachCollider erases from record.colliders. Colliders that are
    // off themselves stay attached.
    for (ColliderRecord* c : attached) {
        if (!c->owner->IsActiveAndEnabled()) continue;
        DetachCollider(*c);
        AttachCollider(*c);
    }
    // Has to run while the contacts still exist: SetEnabled(false) destroys them, which queues
    // their exits and leaves no list of bodies to wake.
    WakeTouching(*record.body, nullptr);
    record.body->SetEnabled(false);
    SetInterpolated(record, false);
    record.isLive = false;
    record.isLeaving = false;
}

void WorldImpl::DestroyBody(BodyRecord& record) {
    if (!record.body) return;
    // The same hand-over as in DisableBody, except that colliders which are off are detached too,
    // since the body under them is about to go.
    record.isLeaving = true;
    auto attached = record.colliders;
    for (ColliderRecord* c : attached) {
        DetachCollider(*c);
        if (c->owner->IsActiveAndEnabled()) AttachCollider(*c);
    }
    WakeTouching(*record.body, nullptr);
    // Reads the body's pose when it switches interpolation off, so it must come before the body is
    // destroyed.
    SetInterpolated(record, false);
    world.DestroyBody(record.body);  // its joints say goodbye
    record.body = nullptr;
    record.isLive = false;
    record.isLeaving = false;
    EraseValue(bodies, &record);
    EraseValue(movers, &record);
}

void WorldImpl::SyncBodyFromTransform(BodyRecord& record) {
    Transform& transform = record.owner->GetTransform();
    const Affine2& m = transform.LocalToWorld();
    // A difference from `synced` means that something other than WritePose moved the transform.
    // Blended poses shown by Interpolate compare equal and so do not teleport the body.
    if (SameAffine(m, record.synced)) return;
    record.synced = m;
    const std::optional<Pose> pose = PoseOf(transform, record.hasComplained);
    if (!pose) return;
    const b2Vec2 position = pose->position;
    const float angle = pose->angle;
    b2Body& body = *record.body;
    // A change of scale alone leaves the pose as it was; the body is then not teleported, and its
    // colliders are still checked for a new shape.
    if (position != body.GetPosition() || angle != body.GetAngle()) {
        body.SetTransform(position, angle);
        body.SetAwake(true);
        record.previousPosition = position;  // no blend from where it was
        record.previousAngle = angle;
    }
    record.writtenPosition = position;
    record.writtenAngle = angle;
    for (ColliderRecord* c : record.colliders)
        RebuildIfReshaped(*c);
}

void WorldImpl::ApplyMass(BodyRecord& record) {
    // Must follow a change of fixtures or density: Box2D can recompute the mass from the shapes at
    // that point, which discards a mass set by hand.
    b2Body* body = record.body;
    if (!body || body->GetType() != b2_dynamicBody) return;
    const Rigidbody2DDef& def = Internals::Def(*record.owner);
    body->ResetMassData();
    if (def.useAutoMass) return;
    b2MassData data;
    body->GetMassData(&data);
    const float wanted = def.mass > 0.0f ? def.mass : 1.0f;
    // Keep the shapes' distribution (centre and inertia shape) but give it the wanted mass.
    const float centreSq = b2Dot(data.center, data.center);
    // Box2D gives the inertia about the body's origin, so the share due to the centre's offset is
    // taken out, the rest scaled, and the offset share added back with the new mass. Mass 2, I = 1
    // and a squared offset of 0.25 leave 0.5 at the centre; a wanted mass of 6 gives 0.5 * 3 + 6 *
    // 0.25 = 3.
    const float inertiaAtCentre = std::max(0.0f, data.I - data.mass * centreSq);
    const float ratio = data.mass > 0.0f ? wanted / data.mass : 1.0f;
    data.I = inertiaAtCentre * ratio + wanted * centreSq;
    data.mass = wanted;
    body->SetMassData(&data);
}

void WorldImpl::RequestMove(BodyRecord& record) {
    // One entry per body, however often it is asked to move: a second one would make ApplyMoves
    // save the move's velocity as if it were the body's own.
    if (std::find(movers.begin(), movers.end(), &record) == movers.end()) movers.push_back(&record);
}

void WorldImpl::SetSimulated(BodyRecord& record, bool simulated) {
    if (!record.body || !record.isLive || record.body->IsEnabled() == simulated) return;
    // The contacts vanish with SetEnabled(false), so neighbours are woken before it.
    if (!simulated) WakeTouching(*record.body, nullptr);
    record.body->SetEnabled(simulated);
}

void WorldImpl::SetInterpolated(BodyRecord& record, bool interpolated) {
    interpolated = interpolated && record.isLive;
    if (interpolated == record.isInterpolated) return;
    record.isInterpolated = interpolated;
    // Changes together with the flag, so it equals the number of interpolated records, and Step
    // and Interpolate can skip their loops at 0.
    interpolatedCount += interpolated ? 1 : -1;
    // Both ends of the blend start at the current pose, so the first frames do not sweep in from
    // an old one.
    record.previousPosition = record.body->GetPosition();
    record.previousAngle = record.body->GetAngle();
}

void WorldImpl::WakeAll() {
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
        b->SetAwake(true);
}

// Box2D does not wake bodies whose support disappears; a stack resting on a removed floor
// would float asleep.
void WorldImpl::WakeTouching(b2Body& body, const ColliderRecord* only) {
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        if (!contact->IsTouching()) continue;
        // With `only` set, contacts of the body's other colliders are passed over, since those
        // keep giving support.
        if (only && RecordOf(contact->GetFixtureA()) != only &&
            RecordOf(contact->GetFixtureB()) != only)
            continue;
        edge->other->SetAwake(true);
    }
}

// ---------------------------------------------------------------- colliders

Rigidbody2D* WorldImpl::FindHost(Collider2D& collider) const {
    // Starts at the collider's own object, so the nearest rigidbody wins. Disabled and leaving
    // ones are passed over and do not end the search.
    for (GameObject* o = &collider.GetGameObject(); o; o = o->Parent()) {
        Rigidbody2D* rb = o->GetComponent<Rigidbody2D>();
        if (rb && rb->IsActiveAndEnabled() && !Internals::Of(*rb).isLeaving) return rb;
    }
    return nullptr;
}

void WorldImpl::AdoptColliders(BodyRecord& host) {
    std::vector<GameObject*> stack{&host.owner->GetGameObject()};
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        for (Component* component : object->Components()) {
            auto* collider = dynamic_cast<Collider2D*>(component);
            if (!collider || !collider->IsActiveAndEnabled()) continue;
            ColliderRecord& c = Internals::Of(*collider);
            // A collider below a nearer rigidbody keeps that host. One that is not live yet is
            // left out, as AttachCollider will find its host by itself.
            if (!c.isLive || c.host == &host || FindHost(*collider) != host.owner) continue;
            DetachCollider(c);
            AttachCollider(c);
        }
        for (GameObject* child : object->Children())
            if (child->ActiveInHierarchy()) stack.push_back(child);
    }
}

void WorldImpl::AttachCollider(ColliderRecord& record) {
    if (record.isLive) return;
    Collider2D& collider = *record.owner;
    record.isLive = true;
    if (Rigidbody2D* rb = FindHost(collider)) {
        BodyRecord& host = Internals::Of(*rb);
        // Covers a collider that is enabled before its rigidbody. EnsureBody does not adopt
        // colliders, so this does not loop back here.
        EnsureBody(host);
        record.host = &host;
        record.body = host.body;
        host.colliders.push_back(&record);
        // A child can move against a host that stands still, which SyncBodyFromTransform would not
        // notice; SyncFromTransforms goes through this list for that case.
        if (&rb->GetGameObject() != &collider.GetGameObject()) childColliders.push_back(&record);
        // Needs record.host and record.body set: ShapeFrame measures against the host, and the
        // fixtures go on the body. The mass can follow only once they are there.
        BuildFixtures(record);
        ApplyMass(host);
        // Waking a static body has no effect in Box2D, so the bodies around the new shape are
        // woken directly.
        if (host.body->GetType() == b2_staticBody) {
            WakeBodiesNear(record);
        } else {
            host.body->SetAwake(true);
        }
        return;
    }
    Transform& transform = collider.GetTransform();
    const Affine2& m = transform.LocalToWorld();
    b2BodyDef bodyDef;
    const Pose pose = PoseOf(transform, record.hasComplained).value_or(Pose{{0, 0}, 0});
    bodyDef.position = pose.position;
    bodyDef.angle = pose.angle;
    // Without a host the collider gets a body of its own, static by default, which SyncOwnBody
    // keeps at the transform.
    record.ownBody = world.CreateBody(&bodyDef);
    record.body = record.ownBody;
    record.synced = m;
    ownBodyColliders.push_back(&record);
    BuildFixtures(record);
    WakeBodiesNear(record);
}

void WorldImpl::DetachCollider(ColliderRecord& record) {
    if (!record.isLive) return;
    // Comes before the host is cleared: ending contacts queues exits through EndContact, which
    // reads record.host to name the rigidbody.
    DestroyFixtures(record);
    if (BodyRecord* host = record.host) {
        EraseValue(host->colliders, &record);
        EraseValue(childColliders, &record);
        record.host = nullptr;
        ApplyMass(*host);
    }
    if (record.ownBody) {
        world.DestroyBody(record.ownBody);
        record.ownBody = nullptr;
        EraseValue(ownBodyColliders, &record);
    }
    record.body = nullptr;
    record.isLive = false;
}

void WorldImpl::RebuildCollider(ColliderRecord& record) {
    if (!record.isLive) return;
    // Destroying a touching fixture queues an exit at once; if the new shape still touches, the
    // enter comes with a later step.
    DestroyFixtures(record);
    BuildFixtures(record);
    if (record.host) {
        ApplyMass(*record.host);
        record.body->SetAwake(true);
    } else {
        WakeBodiesNear(record);
    }
}

void WorldImpl::RefreshSurface(ColliderRecord& record) {
    const Collider2DDef& common = Internals::Common(*record.owner);
    // The fixtures stay in place, so touching pairs get no exit and enter, unlike in
    // RebuildCollider.
    for (b2Fixture* f : record.fixtures) {
        f->SetFriction(common.material.friction);
        f->SetRestitution(common.material.bounciness);
        f->SetDensity(common.density);
    }
    if (!record.body) return;
    // Contacts keep the mix they were made with unless told.
    for (b2ContactEdge* edge = record.body->GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        if (RecordOf(contact->GetFixtureA()) != &record &&
            RecordOf(contact->GetFixtureB()) != &record)
            continue;
        contact->ResetFriction();
        contact->ResetRestitution();
    }
    // SetDensity leaves the body's mass alone until it is computed again.
    if (record.host) ApplyMass(*record.host);
}

void WorldImpl::ForgetCollider(ColliderRecord& record) {
    for (uint32_t partner : record.ignoredPartners)
        ignoredPairs.erase(PairKey(record.id, partner));
    // Partners keep this id in their own lists; when they are forgotten later, erasing the missing
    // key does nothing.
    record.ignoredPartners.clear();
}

// Taken against the host's transform rather than its body: they differ while the transform
// shows an interpolated pose, or was moved this frame and the body follows at the next step.
Affine2 WorldImpl::ShapeFrame(const ColliderRecord& record) const {
    const Transform& host =
        record.host ? record.host->owner->GetTransform() : record.owner->GetTransform();
    // The result changes when collider and host move or scale against each other; when they move
    // together it stays the same but for rounding.
    return RigidFrame(host).Inverse() * record.owner->GetTransform().LocalToWorld();
}

void WorldImpl::BuildFixtures(ColliderRecord& record) {
    Collider2D& collider = *record.owner;
    // Kept so that RebuildIfReshaped can tell whether the fixtures still fit.
    record.shapeFrame = ShapeFrame(record);
    ShapeBuilder builder(record, record.shapeFrame, Internals::Common(collider));
    Internals::BuildShapes(collider, builder);
}

void WorldImpl::DestroyFixtures(ColliderRecord& record) {
    if (record.fixtures.empty()) return;
    WakeTouching(*record.body, &record);
    // The list is moved out first, so the record already shows no fixtures while EndContact runs.
    auto fixtures = std::move(record.fixtures);
    record.fixtures.clear();
    // Each destroyed fixture ends its touching contacts, which records the exits.
    for (b2Fixture* f : fixtures)
        record.body->DestroyFixture(f);
}

void WorldImpl::SyncOwnBody(ColliderRecord& record) {
    Transform& transform = record.owner->GetTransform();
    const Affine2& m = transform.LocalToWorld();
    if (SameAffine(m, record.synced)) return;
    record.synced = m;
    const std::optional<Pose> pose = PoseOf(transform, record.hasComplained);
    if (!pose) return;
    if (pose->position != record.ownBody->GetPosition() ||
        pose->angle != record.ownBody->GetAngle())
        record.ownBody->SetTransform(pose->position, pose->angle);
    // A plain move leaves the frame as it was and keeps the fixtures; a rescale makes them anew.
    RebuildIfReshaped(record);
    WakeBodiesNear(record);
}

void WorldImpl::RebuildIfReshaped(ColliderRecord& record) {
    if (!record.isLive) return;
    const Affine2& world = record.owner->GetTransform().LocalToWorld();
    const Affine2 frame = ShapeFrame(record);
    // Rounding grows with the coordinates: at x = 500 the tolerance is 0.05, and within one unit
    // of the origin it stays at 0.0001.
    const float reach = std::max({1.0f, std::fabs(world.tx), std::fabs(world.ty)});
    if (!NearAffine(frame, record.shapeFrame, kFrameTolerance * reach)) RebuildCollider(record);
}

void WorldImpl::WakeBodiesNear(ColliderRecord& record) {
    // GetAABB needs a broad-phase entry, and fixtures have one only while their body is enabled.
    if (record.fixtures.empty() || !record.body->IsEnabled()) return;
    b2AABB box = record.fixtures.front()->GetAABB(0);
    // A chain has one child per segment, so the box has to cover the children of each fixture and
    // not just the first.
    for (b2Fixture* f : record.fixtures)
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i)
            box.Combine(f->GetAABB(i));
    struct Waker final : b2QueryCallback {
        b2Body* self;
        explicit Waker(b2Body* s) : self(s) {}
        bool ReportFixture(b2Fixture* fixture) override {
            b2Body* b = fixture->GetBody();
            if (b != self && b->GetType() == b2_dynamicBody) b->SetAwake(true);
            return true;
        }
    } waker(record.body);
    world.QueryAABB(&waker, box);
}

bool WorldImpl::IsTouching(const ColliderRecord& a, const ColliderRecord& b) const {
    return touching.contains(PairKey(a.id, b.id));
}

// ---------------------------------------------------------------- joints

void WorldImpl::RequestJoint(JointRecord& record) {
    // The joint is made at the start of a step rather than here, so the bodies it needs may still
    // turn up. Repeated requests add nothing.
    if (record.isPending || record.joint || record.isBroken) return;
    record.isPending = true;
    pendingJoints.push_back(&record);
}

void WorldImpl::RemoveJoint(JointRecord& record) {
    if (record.joint) {
        // Box2D calls SayGoodbye for joints lost with a body, not for DestroyJoint, so the record
        // is cleaned up here.
        world.DestroyJoint(record.joint);
        record.joint = nullptr;
        EraseValue(joints, &record);
    }
    if (record.isPending) {
        record.isPending = false;
        EraseValue(pendingJoints, &record);
    }
}

void WorldImpl::CreatePendingJoints() {
    if (pendingJoints.empty()) return;
    // Takes the list away, so joints that must go on waiting can be queued afresh during the loop.
    auto waiting = std::move(pendingJoints);
    pendingJoints.clear();
    for (JointRecord* j : waiting) {
        j->isPending = false;
        if (!TryCreateJoint(*j) && j->owner->IsActiveAndEnabled()) {
            j->isPending = true;
            pendingJoints.push_back(j);
        }
    }
}

bool WorldImpl::TryCreateJoint(JointRecord& record) {
    Joint2D& joint = *record.owner;
    // True means there is nothing left to wait for, whether or not a joint was made; false lets
    // CreatePendingJoints try again at the next step.
    if (!joint.IsActiveAndEnabled() || record.isBroken) return true;
    auto warnOnce = [&](const std::string& why) {
        if (record.hasWarned) return;
        record.hasWarned = true;
        LogWarning("Joint on '" + joint.GetGameObject().Name() + "': " + why);
    };
    Rigidbody2D* own = joint.AttachedRigidbody();
    if (!own) {
        warnOnce("no Rigidbody2D on the object; the joint waits for one");
        return false;
    }
    BodyRecord& ownRecord = Internals::Of(*own);
    if (!ownRecord.body || !ownRecord.isLive) return false;
    // Tested before the fallback to `ground`, so a joint whose partner was destroyed waits and is
    // not pinned to the world.
    if (Internals::HasLostConnectedBody(joint)) {
        warnOnce("connectedBody was destroyed; the joint waits for a new one");
        return false;
    }
    b2Body* bodyA = ground;
    const Transform* connectedTransform = nullptr;
    if (Rigidbody2D* connected = joint.ConnectedBody()) {
        if (connected == own) {
            warnOnce("connectedBody is the joint's own body; no joint made");
            return true;
        }
        BodyRecord& connectedRecord = Internals::Of(*connected);
        if (!connectedRecord.body) return false;
        bodyA = connectedRecord.body;
        connectedTransform = &connected->GetTransform();
    }
    JointBuilder builder(world, *bodyA, *ownRecord.body, connectedTransform, own->GetTransform(),
                         joint.EnableCollision(), &record);
    Internals::Build(joint, builder);
    record.joint = builder.Created();
    if (!record.joint) return true;
    // Lets a joint that loses its body later warn again; while it waits, step after step, it logs
    // one line.
    record.hasWarned = false;
    joints.push_back(&record);
    return true;
}

void WorldImpl::SayGoodbye(b2Joint* joint) {
    auto* record = reinterpret_cast<JointRecord*>(joint->GetUserData().pointer);
    if (!record) return;
    // Box2D is already destroying this joint along with one of its bodies, so the pointer is only
    // dropped. An active joint goes back in the queue to wait for a usable body.
    record->joint = nullptr;
    EraseValue(joints, record);
    if (record->owner->IsActiveAndEnabled()) RequestJoint(*record);
}

void WorldImpl::SayGoodbye(b2Fixture* fixture) {
    // Covers fixtures that go down with their body; DestroyFixture does not report here.
    if (ColliderRecord* record = RecordOf(fixture)) EraseValue(record->fixtures, fixture);
}

// ---------------------------------------------------------------- the step

void WorldImpl::Step(float dt) {
    // 1 / dt is used below, so a step without length is skipped.
    if (dt <= 0.0f) return;
    isInFixedStep = true;
    lastStep = dt;
    lastInverseStep = 1.0f / dt;
    // Interpolate adds frame time and a step takes its length off, which leaves the time since the
    // last step: 0.016 before a step of 0.02 and a frame of 0.016 after it give 0.012, or 0.6 of a
    // step.
    sinceStep -= dt;
    // Teleports come first, so joints are built and moves measured from the poses the game has
    // set.
    SyncFromTransforms();
    CreatePendingJoints();
    ApplyMoves(dt);
    // Taken after the teleports and before the solver, so the blend starts where this step starts.
    if (interpolatedCount > 0) {
        for (BodyRecord* r : bodies) {
            if (!r->isInterpolated) continue;
            r->previousPosition = r->body->GetPosition();
            r->previousAngle = r->body->GetAngle();
        }
    }
    world.Step(dt, settings.velocityIterations, settings.positionIterations);
    // Velocities are restored and transforms written before Dispatch, so hooks see the finished
    // step and not the velocities borrowed for moves.
    RestoreAfterMoves();
    WriteTransforms();
    CheckJointBreaks(dt);
    Dispatch();
    TrackCharacters();
    isInFixedStep = false;
}

void WorldImpl::AddCharacter(CharacterController2D& character) {
    characters.push_back(&character);
}

void WorldImpl::RemoveCharacter(CharacterController2D& character) {
    EraseValue(characters, &character);
}

// After the step's own events, with the world unlocked; what their hooks switch off is
// delivered before the step ends.
void WorldImpl::TrackCharacters() {
    if (characters.empty() || hasQuit) return;
    // A copy, because hooks may add or remove characters; the find below skips one that has left
    // in the meantime.
    const std::vector<CharacterController2D*> tracked = characters;
    for (CharacterController2D* character : tracked)
        if (std::find(characters.begin(), characters.end(), character) != characters.end())
            Internals::TrackTriggers(*character);
    Dispatch();
}

void WorldImpl::SyncFromTransforms() {
    for (BodyRecord* r : bodies)
        if (r->isLive) SyncBodyFromTransform(*r);
    for (ColliderRecord* c : ownBodyColliders)
        SyncOwnBody(*c);
    for (ColliderRecord* c : childColliders)
        RebuildIfReshaped(*c);
}

void WorldImpl::ApplyMoves(float dt) {
    for (BodyRecord* r : movers) {
        if (!r->isLive) continue;
        b2Body& body = *r->body;
        // Static bodies ignore velocity in Box2D, so they are put at the target directly.
        if (body.GetType() == b2_staticBody) {
            body.SetTransform(r->hasMoveTarget ? r->moveTarget : body.GetPosition(),
                              r->hasRotationTarget ? r->rotationTarget : body.GetAngle());
            continue;
        }
        // Other bodies are driven to the target by velocity, so they meet things on the way
        // instead of jumping. From x = 1 to 1.5 with dt = 0.02 that is 25 m/s; RestoreAfterMoves
        // puts the old velocity back.
        r->savedVelocity = body.GetLinearVelocity();
        r->savedAngularVelocity = body.GetAngularVelocity();
        if (r->hasMoveTarget)
            body.SetLinearVelocity((1.0f / dt) * (r->moveTarget - body.GetPosition()));
        if (r->hasRotationTarget)
            body.SetAngularVelocity((r->rotationTarget - body.GetAngle()) / dt);
        body.SetAwake(true);
    }
}

void WorldImpl::RestoreAfterMoves() {
    for (BodyRecord* r : movers) {
        if (r->isLive && r->body->GetType() != b2_staticBody) {
            // Only a velocity that was overridden is restored; the other keeps what the solver
            // made of it.
            if (r->hasMoveTarget) r->body->SetLinearVelocity(r->savedVelocity);
            if (r->hasRotationTarget) r->body->SetAngularVelocity(r->savedAngularVelocity);
        }
        r->hasMoveTarget = false;
        r->hasRotationTarget = false;
    }
    movers.clear();
}

void WorldImpl::WriteTransforms() {
    // Depths are worked out anew each step, as objects can change parents, and the sort runs only
    // when the order is broken.
    bool isSorted = true;
    int previous = 0;
    for (BodyRecord* r : bodies) {
        r->depth = DepthOf(r->owner->GetGameObject());
        if (r->depth < previous) isSorted = false;
        previous = r->depth;
    }
    // A parent written after its child would carry the child away from its body.
    if (!isSorted)
        std::stable_sort(
            bodies.begin(), bodies.end(),
            [](const BodyRecord* x, const BodyRecord* y) { return x->depth < y->depth; });
    for (BodyRecord* r : bodies) {
        if (!r->isLive || r->body->GetType() == b2_staticBody) continue;
        const b2Vec2 position = r->body->GetPosition();
        const float angle = r->body->GetAngle();
        Transform& transform = r->owner->GetTransform();
        // An unmoved body is skipped unless its transform has left `synced`, as when a parent
        // written just before carried it along; then its own pose is written again.
        if (position == r->writtenPosition && angle == r->writtenAngle &&
            SameAffine(transform.LocalToWorld(), r->synced))
            continue;
        WritePose(*r, position, angle);
        r->writtenPosition = position;
        r->writtenAngle = angle;
    }
}

void WorldImpl::WritePose(BodyRecord& record, b2Vec2 position, float angle) {
    Transform& transform = record.owner->GetTransform();
    transform.SetPosition(FromB2(position));
    transform.SetRotation(angle * kRadToDeg);
    // Read back after writing, rounding included, so the next sync sees no change and does not
    // teleport the body.
    record.synced = transform.LocalToWorld();
}

void WorldImpl::Interpolate(float frameDt) {
    sinceStep = std::max(0.0f, sinceStep + frameDt);
    if (interpolatedCount == 0) return;
    // Capped at 1, so when the next step is late the newest pose is held and not overshot.
    const float t = std::min(1.0f, sinceStep / lastStep);
    for (BodyRecord* r : bodies) {
        if (!r->isInterpolated || r->body->GetType() == b2_staticBody) continue;
        // Game code moved it this frame: that wins, and teleports the body at the next step.
        if (!SameAffine(r->owner->GetTransform().LocalToWorld(), r->synced)) continue;
        const b2Vec2 current = r->body->GetPosition();
        const float angle = r->body->GetAngle();
        if (current == r->previousPosition && angle == r->previousAngle) {
            if (r->isShowingBlend) WritePose(*r, current, angle);  // come to rest: show it
            r->isShowingBlend = false;
            continue;
        }
        // From x = 2 to 4 with t = 0.25 this shows 2.5. Only the transform takes the blend; the
        // body keeps its own pose.
        WritePose(*r, r->previousPosition + t * (current - r->previousPosition),
                  r->previousAngle + t * (angle - r->previousAngle));
        r->isShowingBlend = true;
    }
}

void WorldImpl::CheckJointBreaks(float dt) {
    const float inverseStep = 1.0f / dt;
    // There is no increment after an erase, because the next record has moved into slot i.
    for (size_t i = 0; i < joints.size();) {
        JointRecord* record = joints[i];
        Joint2D& joint = *record->owner;
        const float breakForce = joint.BreakForce();
        const float breakTorque = joint.BreakTorque();
        if (std::isinf(breakForce) && std::isinf(breakTorque)) {
            ++i;
            continue;
        }
        // The inverse step turns impulses into forces: 2 N·s over 0.02 s is 100 N. Reaching either
        // limit breaks the joint, equality included.
        const float force = record->joint->GetReactionForce(inverseStep).Length();
        const float torque = std::fabs(record->joint->GetReactionTorque(inverseStep));
        if (force < breakForce && torque < breakTorque) {
            ++i;
            continue;
        }
        world.DestroyJoint(record->joint);
        record->joint = nullptr;
        // Keeps RequestJoint from making the joint again before DeliverBreak destroys the
        // component.
        record->isBroken = true;
        joints.erase(joints.begin() + static_cast<std::ptrdiff_t>(i));
        brokenJoints.push_back(&joint);
    }
}

// ---------------------------------------------------------------- events

void WorldImpl::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    ColliderRecord* ra = RecordOf(fa);
    ColliderRecord* rb = RecordOf(fb);
    if (!ra || !rb || ra == rb) return;
    Touch& touch = touching[PairKey(ra->id, rb->id)];
    // Counts touching fixture pairs per pair of colliders, so only the first sends an enter. A box
    // crossing from one edge of a line to the next goes 1, 2, 1 and sends nothing in between.
    if (touch.count++ > 0) return;
    touch.isTrigger = fa->IsSensor() || fb->IsSensor();
    // Counting goes on after quitting, so begins and ends stay paired; just the events stop.
    if (hasQuit) return;

    ContactEvent& e = events.emplace_back();
    e.kind = EventKind::Enter;
    e.isTrigger = touch.isTrigger;
    e.a = ra->owner;
    e.b = rb->owner;
    e.bodyA = ra->host ? ra->host->owner : nullptr;
    e.bodyB = rb->host ? rb->host->owner : nullptr;
    // Box2D makes no manifold for sensors, so a trigger event carries no points.
    if (touch.isTrigger) return;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    e.pointCount = contact->GetManifold()->pointCount;
    for (int i = 0; i < e.pointCount; ++i) {
        e.points[i] = manifold.points[i];
        e.separations[i] = manifold.separations[i];
    }
    e.normal = manifold.normal;
    // Measured at the first contact point, so spin counts too. The result is B's velocity as seen
    // from A.
    const b2Vec2 at = e.pointCount > 0 ? manifold.points[0] : fb->GetBody()->GetWorldCenter();
    e.relativeVelocity = fb->GetBody()->GetLinearVelocityFromWorldPoint(at) -
                         fa->GetBody()->GetLinearVelocityFromWorldPoint(at);
}

void WorldImpl::EndContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    ColliderRecord* ra = RecordOf(fa);
    ColliderRecord* rb = RecordOf(fb);
    if (!ra || !rb || ra == rb) return;
    auto it = touching.find(PairKey(ra->id, rb->id));
    if (it == touching.end() || --it->second.count > 0) return;
    // The kind noted at the enter is reused, so the exit reaches the matching hook; it is copied
    // because the erase ends the entry.
    const bool isTrigger = it->second.isTrigger;
    touching.erase(it);
    if (hasQuit) return;

    ContactEvent& e = events.emplace_back();
    e.kind = EventKind::Exit;
    e.isTrigger = isTrigger;
    e.a = ra->owner;
    e.b = rb->owner;
    e.bodyA = ra->host ? ra->host->owner : nullptr;
    e.bodyB = rb->host ? rb->host->owner : nullptr;
    // No contact point is left, so the velocities of the centres are used.
    e.relativeVelocity = fb->GetBody()->GetLinearVelocity() - fa->GetBody()->GetLinearVelocity();
}

void WorldImpl::FlushOutsideStep() {
    // During a step the events wait for the Dispatch at its end; during a dispatch the running
    // loop picks them up.
    if (!isInFixedStep && !isDispatching) Dispatch();
}

void WorldImpl::Dispatch() {
    if (hasQuit) {
        events.clear();
        brokenJoints.clear();
        return;
    }
    if (isDispatching) return;
    isDispatching = true;
    // Callbacks may switch colliders off, which records more exits; keep going until quiet.
    while (!events.empty() || !brokenJoints.empty()) {
        // Hooks may queue events while the batch is read, which could move the vector under the
        // loop; the swap gives them a separate one.
        delivering.swap(events);
        for (const ContactEvent& e : delivering)
            Deliver(e);
        delivering.clear();
        auto broken = std::move(brokenJoints);
        brokenJoints.clear();
        for (const Ref<Joint2D>& ref : broken)
            if (Joint2D* joint = ref.Get()) DeliverBreak(*joint);
    }
    isDispatching = false;
}

void WorldImpl::Deliver(const ContactEvent& e) {
    Collider2D* a = e.a.Get();
    Collider2D* b = e.b.Get();
    // The references can come back empty by the time of delivery; if one collider is gone, the
    // other is not told either.
    if (!a || !b) return;
    Rigidbody2D* bodyA = e.bodyA.Get();
    Rigidbody2D* bodyB = e.bodyB.Get();
    const bool isEnter = e.kind == EventKind::Enter;
    if (e.isTrigger) {
        auto send = [isEnter](Collider2D& other) {
            return [isEnter, &other](Component& c) {
                if (isEnter) {
                    c.OnTriggerEnter2D(other);
                } else {
                    c.OnTriggerExit2D(other);
                }
            };
        };
        SendToSide(*a, bodyA, send(*b));
        SendToSide(*b, bodyB, send(*a));
        return;
    }

    Collision2D forA;
    forA.collider = b;
    forA.rigidbody = bodyB;
    forA.thisCollider = a;
    forA.thisRigidbody = bodyA;
    forA.relativeVelocity = FromB2(e.relativeVelocity);
    forA.contactCount = e.pointCount;
    Collision2D forB = forA;
    forB.collider = a;
    forB.rigidbody = bodyA;
    forB.thisCollider = b;
    forB.thisRigidbody = bodyB;
    forB.relativeVelocity = -forA.relativeVelocity;
    for (int i = 0; i < e.pointCount; ++i) {
        // Box2D's normal points from A to B, and each side gets the one pointing towards itself: a
        // ball A landing on ground B has normal (0, -1), so the ball is given (0, 1).
        forA.points[i] = {FromB2(e.points[i]), -FromB2(e.normal), e.separations[i]};
        forB.points[i] = {FromB2(e.points[i]), FromB2(e.normal), e.separations[i]};
    }
    auto send = [isEnter](const Collision2D& collision) {
        return [isEnter, &collision](Component& c) {
            if (isEnter) {
                c.OnCollisionEnter2D(collision);
            } else {
                c.OnCollisionExit2D(collision);
            }
        };
    };
    SendToSide(*a, bodyA, send(forA));
    SendToSide(*b, bodyB, send(forB));
}

void WorldImpl::DeliverBreak(Joint2D& joint) {
    // Hooks run before the component is destroyed, so they can still read it.
    SendToObject(joint.GetGameObject(), [&joint](Component& c) { c.OnJointBreak2D(joint); });
    joint.GetScene().Destroy(&joint);
}

// ---------------------------------------------------------------- filtering

bool WorldImpl::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const ColliderRecord* ra = RecordOf(fixtureA);
    const ColliderRecord* rb = RecordOf(fixtureB);
    if (!ra || !rb) return true;
    if (hasLayerRules) {
        const int la = ra->owner->GetGameObject().Layer();
        const int lb = rb->owner->GetGameObject().Layer();
        // One direction is enough, since SetLayerIgnored writes both masks. Layers outside 0..31
        // skip the rule.
        if (IsLayerValid(la) && IsLayerValid(lb) && (layerMasks[la] & (1u << lb)) == 0)
            return false;
    }
    return ignoredPairs.empty() || !ignoredPairs.contains(PairKey(ra->id, rb->id));
}

void WorldImpl::SetIgnored(ColliderRecord& a, ColliderRecord& b, bool ignore) {
    if (&a == &b) return;
    const uint64_t key = PairKey(a.id, b.id);
    if (ignore) {
        // Stopping at a known pair keeps duplicates out of the partner lists.
        if (!ignoredPairs.insert(key).second) return;
        a.ignoredPartners.push_back(b.id);
        b.ignoredPartners.push_back(a.id);
    } else {
        if (ignoredPairs.erase(key) == 0) return;
        std::erase(a.ignoredPartners, b.id);
        std::erase(b.ignoredPartners, a.id);
    }
    // Refiltering drops a touching contact at the next step (its exit goes out then) or lets
    // Box2D find the pair again.
    for (b2Fixture* f : a.fixtures)
        f->Refilter();
}

bool WorldImpl::IsIgnored(const ColliderRecord& a, const ColliderRecord& b) const {
    return ignoredPairs.contains(PairKey(a.id, b.id));
}

void WorldImpl::SetLayerIgnored(int layerA, int layerB, bool ignore) {
    if (!IsLayerValid(layerA) || !IsLayerValid(layerB)) {
        LogWarning("IgnoreLayerCollision: layers must be 0..31, got " + std::to_string(layerA) +
                   " and " + std::to_string(layerB));
        return;
    }
    if (ignore) {
        // Ignoring layers 3 and 5 clears bit 5 of mask 3 and bit 3 of mask 5, which keeps the
        // masks symmetric.
        layerMasks[layerA] &= ~(1u << layerB);
        layerMasks[layerB] &= ~(1u << layerA);
    } else {
        layerMasks[layerA] |= 1u << layerB;
        layerMasks[layerB] |= 1u << layerA;
    }
    // Looked up across all masks, as undoing one rule may leave others. When false, ShouldCollide
    // skips the layer test.
    hasLayerRules = std::any_of(std::begin(layerMasks), std::end(layerMasks),
                                [](uint32_t m) { return m != kAllLayers; });
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
            f->Refilter();
}

bool WorldImpl::IsLayerIgnored(int layerA, int layerB) const {
    if (!IsLayerValid(layerA) || !IsLayerValid(layerB)) return false;
    return (layerMasks[layerA] & (1u << layerB)) == 0;
}

// ---------------------------------------------------------------- queries

bool WorldImpl::PassesQueryFilter(const b2Fixture& fixture, uint32_t layerMask) const {
    const ColliderRecord* record = RecordOf(&fixture);
    if (!record) return false;
    if (fixture.IsSensor() && !settings.queriesHitTriggers) return false;
    const int layer = record->owner->GetGameObject().Layer();
    // A layer outside 0..31 has no bit in the mask and passes whatever the mask is.
    return !IsLayerValid(layer) || (layerMask & (1u << layer)) != 0;
}

void WorldImpl::OverlapPoint(Vec2 point, uint32_t layerMask, std::vector<Collider2D*>& out,
                             bool firstOnly) const {
    struct Query final : b2QueryCallback {
        const WorldImpl& impl;
        b2Vec2 point;
        uint32_t mask;
        std::vector<Collider2D*>& out;
        bool firstOnly;
        Query(const WorldImpl& i, b2Vec2 p, uint32_t m, std::vector<Collider2D*>& o, bool f)
            : impl(i), point(p), mask(m), out(o), firstOnly(f) {}
        bool ReportFixture(b2Fixture* fixture) override {
            // The box query brings in candidates by their broad-phase boxes; TestPoint decides.
            if (!impl.PassesQueryFilter(*fixture, mask) || !fixture->TestPoint(point)) return true;
            Collider2D* collider = impl.RecordOf(fixture)->owner;
            // A collider with several fixtures over the point is listed once. Results are added to
            // `out`, which is not cleared.
            if (std::find(out.begin(), out.end(), collider) == out.end()) out.push_back(collider);
            return !firstOnly;
        }
    } query(*this, detail::ToB2(point), layerMask, out, firstOnly);
    const b2Vec2 p = detail::ToB2(point);
    const b2Vec2 margin{b2_linearSlop, b2_linearSlop};
    b2AABB box;
    box.lowerBound = p - margin;
    box.upperBound = p + margin;
    world.QueryAABB(&query, box);
}

void WorldImpl::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                        std::vector<RaycastHit2D>& out, bool nearestOnly) const {
    // Without a direction or a length the question becomes what lies at the origin, answered with
    // distance 0 and no normal. The negated test takes in a NaN distance too.
    if (direction.SqrLength() < 1e-12f || !(distance > 0.0f)) {
        std::vector<Collider2D*> inside;
        OverlapPoint(origin, layerMask, inside, nearestOnly);
        for (Collider2D* c : inside)
            out.push_back({c, c->AttachedRigidbody(), origin, Vec2{}, 0.0f, 0.0f});
        return;
    }
    const float length = std::min(distance, kLongestRay);
    const Vec2 unit = direction.Normalized();
    struct Cast final : b2RayCastCallback {
        const WorldImpl& impl;
        uint32_t mask;
        bool nearestOnly;
        std::vector<RaycastHit2D> hits;
        Cast(const WorldImpl& i, uint32_t m, bool n) : impl(i), mask(m), nearestOnly(n) {}
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            if (!impl.PassesQueryFilter(*fixture, mask)) return -1.0f;  // not there at all
            Collider2D* collider = impl.RecordOf(fixture)->owner;
            RaycastHit2D hit{collider, nullptr, FromB2(point), FromB2(normal), 0.0f, fraction};
            if (nearestOnly) {
                hits.assign(1, hit);
                return fraction;  // clip the ray: only nearer hits follow
            }
            // Box2D reports hits in no set order, and one collider can be hit through several
            // fixtures, so the nearest hit of each is kept.
            auto same = std::find_if(hits.begin(), hits.end(), [collider](const RaycastHit2D& h) {
                return h.collider == collider;
            });
            if (same == hits.end()) {
                hits.push_back(hit);
            } else if (fraction < same->fraction) {
                *same = hit;
            }
            return 1.0f;
        }
    } cast(*this, layerMask, nearestOnly);
    world.RayCast(&cast, detail::ToB2(origin), detail::ToB2(origin + unit * length));
    std::sort(cast.hits.begin(), cast.hits.end(),
              [](const RaycastHit2D& x, const RaycastHit2D& y) { return x.fraction < y.fraction; });
    for (RaycastHit2D& hit : cast.hits) {
        hit.rigidbody = hit.collider->AttachedRigidbody();
        // Fractions run along the shortened ray: 0.25 of a length of 20 is a distance of 5.
        hit.distance = hit.fraction * length;
        out.push_back(hit);
    }
}

}  // namespace engine::detail
