// Our physics step — a Scene tick with Rigidbody2D/Collider2D/HingeJoint2D components, transform
// sync and contact dispatch to components — against the bare Box2D step of the same world: a
// ragdoll-like chain of 12 hinged segments and 50 boxes and balls on a floor, with a kick to the
// chain every second so that contacts keep starting and ending.

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// 1500 steps of 0.02 s simulate 30 seconds. A kick every 50 steps is one per second, 30 in a run,
// the first at step 0.
constexpr float kStep = 0.02f;
constexpr int kSteps = 1500;
constexpr int kRounds = 5;
constexpr int kSegments = 12;
constexpr int kLooseBodies = 50;
constexpr int kKickEvery = 50;
const b2Vec2 kKick{0.0f, 6.0f};

// One loose body, described without either engine's types so that both worlds build from the same
// list. The position is the body's centre.
struct Piece {
    bool isBall;
    b2Vec2 position;
};

// Lays out two rows of 25, with boxes at even indices and balls at odd ones. The integer division
// i / 25 picks the row: piece 24 is a box at (9.6, 0.6) and piece 25 a ball at (-12, 1.8). The
// spacing of 0.9 leaves a gap of 0.1 between neighbours 0.8 wide.
std::vector<Piece> LoosePieces() {
    std::vector<Piece> pieces;
    for (int i = 0; i < kLooseBodies; ++i)
        pieces.push_back(
            {i % 2 == 1, {-12.0f + 0.9f * static_cast<float>(i % 25), 0.6f + 1.2f * (i / 25)}});
    return pieces;
}

// Segments are 0.6 high and placed 0.6 apart, so each one's top edge meets the bottom edge of the
// one before. Centres run from y = 8 for segment 0 down to 1.4 for segment 11.
b2Vec2 SegmentPosition(int i) {
    return {0.0f, 8.0f - 0.6f * static_cast<float>(i)};
}

// Counts what the scene delivers, like the game's body parts.
class ContactCounter : public Component {
public:
    // Shared by all counters and not reset between rounds, which is why main divides by the number
    // of rounds.
    static inline long delivered = 0;
    // Weighs an enter by its contact points plus one, so a touch at two points adds 3. An exit or
    // a trigger adds 1.
    void OnCollisionEnter2D(const Collision2D& c) override { delivered += c.contactCount + 1; }
    void OnCollisionExit2D(const Collision2D&) override { ++delivered; }
    void OnTriggerEnter2D(Collider2D&) override { ++delivered; }
    bool WantsUpdates() const override { return false; }
};

// The component version of the scene. Sizes, positions, limits and kicks must stay equal to those
// in BareWorld, or the ratio compares two different simulations.
struct OurWorld {
    Scene scene;
    Rigidbody2D* kicked = nullptr;

    OurWorld() {
        // The physics system goes in first, before any body or collider is created.
        scene.AddSystem(std::make_unique<PhysicsWorld>());
        GameObject* ground = scene.CreateObject("Ground");
        ground->GetTransform().SetPosition(Vec2{0.0f, -0.5f});
        // The ground has a collider but no Rigidbody2D, and BareWorld uses a static body in its
        // place. At height 1 and centre y = -0.5 its top lies at y = 0.
        ground->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {60.0f, 1.0f}});
        Rigidbody2D* previous = nullptr;
        for (int i = 0; i < kSegments; ++i) {
            GameObject* part = scene.CreateObject("Part");
            part->GetTransform().SetPosition(Vec2{SegmentPosition(i).x, SegmentPosition(i).y});
            auto* rb = part->AddComponent<Rigidbody2D>(Rigidbody2DDef{.useAutoMass = true});
            part->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {0.2f, 0.6f}});
            part->AddComponent<ContactCounter>();
            // The first segment has nothing to hang from, so the chain is free to fall. For the
            // others the anchor at 0.3 is the middle of the top edge: segment 1 at y = 7.4 is
            // hinged at 7.7, the bottom edge of segment 0.
            if (previous)
                part->AddComponent<HingeJoint2D>(HingeJoint2DDef{.connectedBody = previous,
                                                                 .anchor = {0.0f, 0.3f},
                                                                 .useLimits = true,
                                                                 .limits = {-45.0f, 45.0f}});
            previous = rb;
            // Picks segment 6, near the middle of the chain, as the one to kick.
            if (i == kSegments / 2) kicked = rb;
        }
        for (const Piece& piece : LoosePieces()) {
            GameObject* o = scene.CreateObject("Loose");
            o->GetTransform().SetPosition(Vec2{piece.position.x, piece.position.y});
            o->AddComponent<Rigidbody2D>(Rigidbody2DDef{.useAutoMass = true});
            if (piece.isBall) {
                o->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.4f});
            } else {
                o->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {0.8f, 0.8f}});
            }
            o->AddComponent<ContactCounter>();
        }
    }
    // The impulse goes in before the tick, so it takes effect in the same step, as in BareWorld.
    void Step(int i) {
        if (i % kKickEvery == 0) kicked->AddForce({kKick.x, kKick.y}, ForceMode2D::Impulse);
        scene.Tick(kStep);
    }
};

// The same scene straight on Box2D. Density, friction and angular damping are written out here,
// whereas OurWorld leaves them to its component definitions, so a change to those defaults has to
// be followed here.
struct BareWorld {
    b2World world{b2Vec2{0.0f, -9.81f}};
    b2Body* kicked = nullptr;

    static b2Body* Body(b2World& w, b2BodyType type, b2Vec2 position) {
        b2BodyDef def;
        def.type = type;
        def.position = position;
        return w.CreateBody(&def);
    }
    static void Fixture(b2Body* body, const b2Shape& shape) {
        b2FixtureDef def;
        def.shape = &shape;
        def.density = 1.0f;
        def.friction = 0.4f;
        // CreateFixture clones the shape, so the constructor can reuse its local shapes for many
        // bodies and let them go at the end.
        body->CreateFixture(&def);
    }
    BareWorld() {
        b2PolygonShape floor;
        // SetAsBox takes half sizes, so 30 by 0.5 is the 60 by 1 ground of OurWorld. The segment
        // and box below are halved in the same way.
        floor.SetAsBox(30.0f, 0.5f);
        Fixture(Body(world, b2_staticBody, {0.0f, -0.5f}), floor);
        b2PolygonShape segment;
        segment.SetAsBox(0.1f, 0.3f);
        b2Body* previous = nullptr;
        for (int i = 0; i < kSegments; ++i) {
            b2Body* body = Body(world, b2_dynamicBody, SegmentPosition(i));
            body->SetAngularDamping(0.05f);
            Fixture(body, segment);
            if (previous) {
                b2RevoluteJointDef joint;
                // Initialize takes the anchor in world coordinates and treats the current pose as
                // angle zero, so the body must already be in place.
                joint.Initialize(previous, body, body->GetPosition() + b2Vec2{0.0f, 0.3f});
                joint.enableLimit = true;
                // Box2D wants radians, so 45 degrees becomes about 0.785, while the hinge
                // component is given its limits in degrees.
                joint.lowerAngle = -45.0f * b2_pi / 180.0f;
                joint.upperAngle = 45.0f * b2_pi / 180.0f;
                world.CreateJoint(&joint);
            }
            previous = body;
            if (i == kSegments / 2) kicked = body;
        }
        b2CircleShape ball;
        ball.m_radius = 0.4f;
        b2PolygonShape box;
        box.SetAsBox(0.4f, 0.4f);
        for (const Piece& piece : LoosePieces()) {
            b2Body* body = Body(world, b2_dynamicBody, piece.position);
            body->SetAngularDamping(0.05f);
            // The cast gives both branches the common type b2Shape. Without it the conditional
            // would not compile, as circle and polygon do not convert to each other.
            Fixture(body, piece.isBall ? static_cast<const b2Shape&>(ball) : box);
        }
    }
    void Step(int i) {
        // The true wakes the body. Box2D ignores an impulse on a sleeping body otherwise, and the
        // chain may have come to rest between kicks.
        if (i % kKickEvery == 0) kicked->ApplyLinearImpulseToCenter(kKick, true);
        world.Step(kStep, 8, 3);
    }
};

// World needs a default constructor and Step(int). Building and destroying it fall outside the
// timed span, and each call starts from a fresh world.
template <typename World>
double MicrosPerStep() {
    World w;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kSteps; ++i)
        w.Step(i);
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(end - start).count() / kSteps;
}

}  // namespace

int main() {
    double bare = 1e30, ours = 1e30;
    for (int round = 0; round < kRounds; ++round) {
        // Both worlds run in every round and each keeps its own fastest result, which leaves out
        // rounds slowed by other load on the machine.
        bare = std::min(bare, MicrosPerStep<BareWorld>());
        ours = std::min(ours, MicrosPerStep<OurWorld>());
    }
    // Counts the 12 segments and 50 loose pieces, 62 in all, without the ground.
    std::printf("bodies: %d\n", kSegments + kLooseBodies);
    std::printf("steps: %d (best of %d rounds)\n", kSteps, kRounds);
    std::printf("box2d_us_per_step: %.2f\n", bare);
    std::printf("physics_us_per_step: %.2f\n", ours);
    std::printf("events_delivered_per_run: %ld\n", ContactCounter::delivered / kRounds);
    std::printf("ratio: %.3f\n", ours / bare);
    return 0;
}
