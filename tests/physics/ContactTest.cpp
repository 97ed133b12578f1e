/*
 * Steps small physics scenes and checks which collision and trigger events reach the objects
 * involved, how often, and with what data. EventLog components note each event as text such as
 * "CollisionEnter:Ground" in order of arrival, so comparing the whole list also shows that nothing
 * extra was sent. Most tests step the fixture's own world with Seconds; those that try several
 * ways of doing one thing build a local Scene for each way and step it with Tick, so no case
 * inherits bodies or ignore rules from the one before.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsTestSupport.h"
#include "engine/physics/CapsuleCollider2D.h"

using namespace physicstest;

namespace {

// Runs `action` on the first collision enter it receives.
class OnFirstHit : public Component {
public:
    explicit OnFirstHit(std::function<void(const Collision2D&)> a) : action(std::move(a)) {}
    void OnCollisionEnter2D(const Collision2D& c) override {
        // The exchange empties the member before the function runs. A further hit, even one caused
        // by the function itself, then finds null and does nothing, while the function lives on as
        // a temporary until its call ends.
        if (action) std::exchange(action, nullptr)(c);
    }
    bool WantsUpdates() const override { return false; }

private:
    std::function<void(const Collision2D&)> action;
};

// The four pointers are set by SetUpTriggerPass and stay null in tests that do not call it.
class ContactTest : public PhysicsTest {
protected:
    // A 2×2 trigger at the origin, and a capsule (three Box2D shapes) gliding through it from
    // the left at 5 m/s without gravity.
    void SetUpTriggerPass() {
        world->SetGravity({0.0f, 0.0f});
        zone = Object("Zone", {0.0f, 0.0f});
        zone->AddComponent<BoxCollider2D>(
            BoxCollider2DDef{.size = {2.0f, 2.0f}, .collider = {.isTrigger = true}});
        zoneLog = zone->AddComponent<EventLog>();
        mover = Object("Mover", {-3.0f, 0.0f});
        mover->AddComponent<Rigidbody2D>(Rigidbody2DDef{.velocity = {5.0f, 0.0f}});
        mover->AddComponent<CapsuleCollider2D>(CapsuleCollider2DDef{.size = {0.5f, 1.5f}});
        moverLog = mover->AddComponent<EventLog>();
    }

    GameObject* zone = nullptr;
    GameObject* mover = nullptr;
    EventLog* zoneLog = nullptr;
    EventLog* moverLog = nullptr;
};

}  // namespace

TEST_F(ContactTest, CollisionEnterCarriesPointNormalAndBothSides) {
    GameObject* ground = Ground();
    auto* groundLog = ground->AddComponent<EventLog>();
    GameObject* ball = Ball("Ball", {1.3f, 2.0f});
    auto* ballLog = ball->AddComponent<EventLog>();
    Seconds(1.0f);

    // One entry only: the ball lands after about 0.55 s and lies there for the rest of the second,
    // and resting must not send the enter again.
    ASSERT_EQ(ballLog->events, (std::vector<std::string>{"CollisionEnter:Ground"}));
    EXPECT_EQ(groundLog->events, (std::vector<std::string>{"CollisionEnter:Ball"}));
    const Collision2D& hit = ballLog->collisions.front();
    EXPECT_EQ(hit.collider, ground->GetComponent<Collider2D>());
    // The ground is a collider without a rigidbody, so the other side is known by its collider
    // alone.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.thisRigidbody, ball->GetComponent<Rigidbody2D>());
    ASSERT_GE(hit.contactCount, 1);
    EXPECT_NEAR(hit.points[0].point.x, 1.3f, 0.05f);
    EXPECT_NEAR(hit.points[0].point.y, 0.0f, 0.05f);
    EXPECT_NEAR(hit.points[0].normal.y, 1.0f, 1e-3f) << "pointing from the ground to the ball";
    // The same contact seen from the other side: normal and relative velocity both change sign.
    EXPECT_NEAR(groundLog->collisions.front().points[0].normal.y, -1.0f, 1e-3f);
    // Dropped 1.5 m: it meets the ground at about sqrt(2·g·1.5) = 5.4 m/s.
    EXPECT_NEAR(hit.relativeVelocity.y, 5.4f, 0.3f);
    EXPECT_NEAR(groundLog->collisions.front().relativeVelocity.y, -5.4f, 0.3f);
    EXPECT_NEAR(ball->GetTransform().Position().y, 0.5f, 0.02f) << "and rests on it";
}

TEST_F(ContactTest, ChildColliderEventsAlsoReachTheRigidbodysObject) {
    Ground();
    GameObject* body = Object("Body", {0.0f, 2.0f});
    // The body has a rigidbody but no collider of its own; the only shape is on the child. A
    // contact of that shape must therefore be told to both objects.
    body->AddComponent<Rigidbody2D>();
    auto* bodyLog = body->AddComponent<EventLog>();
    GameObject* foot = Object("Foot", {0.0f, 1.5f}, body);
    foot->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.25f});
    auto* footLog = foot->AddComponent<EventLog>();
    Seconds(1.0f);
    EXPECT_EQ(bodyLog->events, (std::vector<std::string>{"CollisionEnter:Ground"}));
    EXPECT_EQ(footLog->events, (std::vector<std::string>{"CollisionEnter:Ground"}));
    EXPECT_EQ(footLog->collisions.front().thisCollider, foot->GetComponent<Collider2D>());
    // The foot rests at its own radius above the ground, so it is the child's shape that carries
    // the body.
    EXPECT_NEAR(foot->GetTransform().Position().y, 0.25f, 0.02f);
}

TEST_F(ContactTest, TriggerEntersOnceAndExitsOnceOnBothSides) {
    SetUpTriggerPass();
    Seconds(0.5f);  // the capsule's front reaches the zone after 0.35 s
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"TriggerEnter:Mover"}));
    // The capsule's rear leaves the zone when its centre reaches x = 1.25, after 4.25 / 5 = 0.85
    // s, well inside these 2 s.
    Seconds(1.5f);
    EXPECT_EQ(zoneLog->events,
              (std::vector<std::string>{"TriggerEnter:Mover", "TriggerExit:Mover"}));
    EXPECT_EQ(moverLog->events,
              (std::vector<std::string>{"TriggerEnter:Zone", "TriggerExit:Zone"}));
    // An undisturbed flight covers 5 · 2 = 10 m, from -3 to 7.
    EXPECT_NEAR(mover->GetTransform().Position().x, 7.0f, 0.05f) << "a trigger does not push";

    // The way back ends at x = -3 and crosses the zone a second time. The finished pair must be
    // able to enter again, not be remembered as done.
    mover->GetComponent<Rigidbody2D>()->SetVelocity({-5.0f, 0.0f});
    Seconds(2.0f);
    EXPECT_EQ(zoneLog->events,
              (std::vector<std::string>{"TriggerEnter:Mover", "TriggerExit:Mover",
                                        "TriggerEnter:Mover", "TriggerExit:Mover"}));
}

TEST_F(ContactTest, ExitIsSentWhenAToucherGoesAway) {
    struct Way {
        const char* name;
        std::function<void(Scene&, GameObject&)> leave;
        bool isImmediate;  // before the next frame
    };
    // Four ways to leave without moving away. Destroying is the only one whose exit may wait for
    // the next tick; the others must send it before the call returns.
    const Way ways[] = {
        {"collider disabled",
         [](Scene&, GameObject& o) { o.GetComponent<Collider2D>()->SetEnabled(false); }, true},
        {"object inactive", [](Scene&, GameObject& o) { o.SetActive(false); }, true},
        {"object destroyed", [](Scene& s, GameObject& o) { s.Destroy(&o); }, false},
        {"rigidbody not simulated",
         [](Scene&, GameObject& o) { o.GetComponent<Rigidbody2D>()->SetSimulated(false); }, true},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Scene local;
        local.AddSystem(std::make_unique<PhysicsWorld>(PhysicsWorldDef{.gravity = {0.0f, 0.0f}}));
        GameObject* zone = local.CreateObject("Zone");
        zone->AddComponent<BoxCollider2D>(
            BoxCollider2DDef{.size = {2.0f, 2.0f}, .collider = {.isTrigger = true}});
        auto* zoneLog = zone->AddComponent<EventLog>();
        GameObject* guest = local.CreateObject("Guest");
        guest->AddComponent<Rigidbody2D>();
        guest->AddComponent<CircleCollider2D>();
        // Zone and guest are created at the same place, so the guest is inside from the start and
        // no movement is needed for the enter.
        local.Tick(kFrame);
        local.Tick(kFrame);
        ASSERT_EQ(zoneLog->Count("TriggerEnter"), 1);

        way.leave(local, *guest);
        if (!way.isImmediate) local.Tick(kFrame);
        EXPECT_EQ(zoneLog->events,
                  (std::vector<std::string>{"TriggerEnter:Guest", "TriggerExit:Guest"}));
        // From here the guest may no longer exist, so only the zone's log is read. The extra ticks
        // would bring out a second exit, sent once by the call and again by a later step.
        for (int i = 0; i < 5; ++i)
            local.Tick(kFrame);
        EXPECT_EQ(zoneLog->Count("TriggerExit"), 1);
    }
}

TEST_F(ContactTest, IgnoredPairPassesThroughWhileOtherPairsCollide) {
    struct Way {
        const char* name;
        std::function<void(PhysicsWorld&, GameObject& ghost, GameObject& ground)> ignore;
    };
    const Way ways[] = {
        {"pair",
         [](PhysicsWorld& w, GameObject& ghost, GameObject& ground) {
             w.IgnoreCollision(*ghost.GetComponent<Collider2D>(),
                               *ground.GetComponent<Collider2D>());
         }},
        {"layer",
         [](PhysicsWorld& w, GameObject& ghost, GameObject&) {
             // Only the ghost changes layer. The solid ball keeps the one it was created with, so
             // the rule for 3 and 0 must leave it colliding with the ground.
             ghost.SetLayer(3);
             w.IgnoreLayerCollision(3, 0);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Scene local;
        auto* w = local.AddSystem(std::make_unique<PhysicsWorld>());
        GameObject* ground = local.CreateObject("Ground");
        ground->GetTransform().SetPosition(Vec2{0.0f, -0.5f});
        ground->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {40.0f, 1.0f}});
        GameObject* ghost = local.CreateObject("Ghost");
        GameObject* solid = local.CreateObject("Solid");
        for (GameObject* o : {ghost, solid}) {
            // The two balls fall 4 m apart and never meet, so each one's fate depends on the
            // ground alone.
            o->GetTransform().SetPosition(Vec2{o == ghost ? -2.0f : 2.0f, 2.0f});
            o->AddComponent<Rigidbody2D>();
            o->AddComponent<CircleCollider2D>();
        }
        auto* ghostLog = ghost->AddComponent<EventLog>();
        // The pair is ignored before the first tick. No contact ever begins, which is why the
        // ghost's log must be empty and not hold an enter and an exit.
        way.ignore(*w, *ghost, *ground);
        for (int i = 0; i < 90; ++i)
            local.Tick(kFrame);
        // The ground's underside is at y = -1, so below -2 the ghost has passed right through it.
        EXPECT_LT(ghost->GetTransform().Position().y, -2.0f);
        EXPECT_TRUE(ghostLog->events.empty());
        EXPECT_NEAR(solid->GetTransform().Position().y, 0.5f, 0.02f);
    }
}

TEST_F(ContactTest, IgnoringATouchingPairEndsItsContact) {
    GameObject* ground = Ground();
    GameObject* ball = Ball("Ball", {0.0f, 0.5f});
    auto* ballLog = ball->AddComponent<EventLog>();
    Seconds(0.5f);
    ASSERT_EQ(ballLog->events, (std::vector<std::string>{"CollisionEnter:Ground"}));
    EXPECT_TRUE(ball->GetComponent<Collider2D>()->IsTouching(*ground->GetComponent<Collider2D>()));

    // Here the contact already exists when the pair is ignored, so it has to be ended with an
    // exit, and the resting ball must start to fall.
    world->IgnoreCollision(*ball->GetComponent<Collider2D>(), *ground->GetComponent<Collider2D>());
    // Asked with the two colliders swapped, because an ignored pair has no order.
    EXPECT_TRUE(world->IsIgnoringCollision(*ground->GetComponent<Collider2D>(),
                                           *ball->GetComponent<Collider2D>()));
    Seconds(1.0f);
    EXPECT_EQ(ballLog->events,
              (std::vector<std::string>{"CollisionEnter:Ground", "CollisionExit:Ground"}));
    EXPECT_LT(ball->GetTransform().Position().y, -1.0f);
}

TEST_F(ContactTest, CallbacksMaySwitchTheOtherSideOff) {
    GameObject* ground = Ground();
    auto* groundLog = ground->AddComponent<EventLog>();
    GameObject* ball = Ball("Ball", {0.0f, 2.0f});
    // The ball is switched off while its own collision is still being reported. The ground must
    // nevertheless get a complete pair, the enter followed by the exit.
    ground->AddComponent<OnFirstHit>(
        [](const Collision2D& c) { c.GetGameObject().SetActive(false); });
    Seconds(1.0f);
    EXPECT_FALSE(ball->ActiveSelf());
    EXPECT_EQ(groundLog->events,
              (std::vector<std::string>{"CollisionEnter:Ball", "CollisionExit:Ball"}));
    ball->SetActive(true);  // still resting where it was switched off: touches again
    Seconds(0.2f);
    EXPECT_EQ(groundLog->Count("CollisionEnter"), 2);
}
