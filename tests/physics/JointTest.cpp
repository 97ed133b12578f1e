/*
 * Hangs, pins and turns bodies with hinge joints and checks that the joints hold, break, obey
 * limits and motors, and return after being switched off. An anchor is given in the space of the
 * joint's own object; connectedBody names the other side, and without one the joint pins the body
 * to a point of the world. Pendulum fills the shared anchor, bob and bobLog for the tests that
 * need a hanging weight, while the others build their own bodies, some in a fresh Scene for each
 * case. A new joint is read only after the scene has stepped.
 */
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/physics/HingeJoint2D.h"

using namespace physicstest;

namespace {

class JointTest : public PhysicsTest {
protected:
    // A 1 kg bob hanging 1 m below a kinematic anchor at (0, 5), hinged at the anchor.
    HingeJoint2D* Pendulum(HingeJoint2DDef def = {}) {
        anchor = Object("Anchor", {0.0f, 5.0f});
        auto* anchorRb = anchor->AddComponent<Rigidbody2D>(
            Rigidbody2DDef{.bodyType = RigidbodyType2D::Kinematic});
        bob = Ball("Bob", {0.0f, 4.0f});
        bobLog = bob->AddComponent<EventLog>();
        // The caller's def supplies everything but these two fields, which are overwritten. With
        // the bob at y = 4, an anchor 1 above it falls exactly on the kinematic body at y = 5, so
        // the joint starts without having to pull anything into place.
        def.connectedBody = anchorRb;
        def.anchor = {0.0f, 1.0f};
        return bob->AddComponent<HingeJoint2D>(def);
    }

    GameObject* anchor = nullptr;
    GameObject* bob = nullptr;
    EventLog* bobLog = nullptr;
};

}  // namespace

TEST_F(JointTest, ZeroBreakForceTearsAtTheNextStepAndCallsBackOnce) {
    HingeJoint2D* joint = Pendulum();
    Seconds(0.5f);
    ASSERT_TRUE(joint->IsConnected());
    EXPECT_NEAR(bob->GetTransform().Position().y, 4.0f, 0.01f) << "held by the joint";

    // Breaking removes the component, after which the plain pointer must not be used. The Ref
    // becomes empty instead and can be tested.
    Ref<HingeJoint2D> ref(joint);
    joint->SetBreakForce(0.0f);
    scene.Tick(0.02f);  // exactly one step
    EXPECT_EQ(bobLog->events, (std::vector<std::string>{"JointBreak"}));
    EXPECT_FALSE(ref) << "gone at the end of the frame";
    EXPECT_EQ(bob->GetComponent<HingeJoint2D>(), nullptr);
    // Free fall for half a second is about 1.2 m, which takes the bob from 4 to below 3.
    Seconds(0.5f);
    EXPECT_EQ(bobLog->Count("JointBreak"), 1);
    EXPECT_LT(bob->GetTransform().Position().y, 3.0f);
}

TEST_F(JointTest, BreakForceIsComparedWithTheJointsPull) {
    struct Case {
        float breakForce;
        bool isBroken;
    };
    // The hanging bob pulls with m·g = 9.81 N.
    for (Case c : {Case{20.0f, false}, Case{5.0f, true}, Case{kUnbreakable, false}}) {
        SCOPED_TRACE(c.breakForce);
        Scene local;
        local.AddSystem(std::make_unique<PhysicsWorld>());
        GameObject* top = local.CreateObject("Top");
        top->GetTransform().SetPosition(Vec2{0.0f, 5.0f});
        auto* topRb =
            top->AddComponent<Rigidbody2D>(Rigidbody2DDef{.bodyType = RigidbodyType2D::Static});
        GameObject* weight = local.CreateObject("Weight");
        weight->GetTransform().SetPosition(Vec2{0.0f, 4.0f});
        weight->AddComponent<Rigidbody2D>();
        weight->AddComponent<CircleCollider2D>();
        // Held through a Ref because the joint is gone in the case that breaks; ReactionForce is
        // then read only in the cases that keep it.
        Ref<HingeJoint2D> joint(weight->AddComponent<HingeJoint2D>(HingeJoint2DDef{
            .connectedBody = topRb, .anchor = {0.0f, 1.0f}, .breakForce = c.breakForce}));
        for (int i = 0; i < 30; ++i)
            local.Tick(kFrame);
        EXPECT_EQ(!joint, c.isBroken);
        if (!c.isBroken) {
            EXPECT_NEAR(joint->ReactionForce().Length(), 9.81f, 0.2f);
        }
    }
}

TEST_F(JointTest, LimitsHoldTheAngleAndCanBeSwitchedOff) {
    // A bar pinned to the world at its left end, starting level: gravity swings it down.
    GameObject* bar = Object("Bar", {1.0f, 0.0f});
    bar->AddComponent<Rigidbody2D>();
    bar->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {2.0f, 0.2f}});
    // The bar's centre is at x = 1, so the anchor at -1 lies at the world's origin. No connected
    // body is given, and the connected anchor is worked out from that point.
    auto* hinge = bar->AddComponent<HingeJoint2D>(
        HingeJoint2DDef{.anchor = {-1.0f, 0.0f}, .useLimits = true, .limits = {-20.0f, 20.0f}});
    Seconds(1.0f);
    EXPECT_NEAR(hinge->ConnectedAnchor().x, 0.0f, 1e-5f) << "auto-configured world point";
    // The free end falls clockwise, which counts as negative, so the bar comes to rest on the
    // lower limit of -20.
    EXPECT_NEAR(hinge->JointAngle(), -20.0f, 2.0f);
    EXPECT_NEAR(bar->GetTransform().Rotation(), -20.0f, 2.0f);

    // Changed on a live joint: the bar has to swing on, while the pivot check below shows that the
    // hinge itself still holds.
    hinge->SetUseLimits(false);
    Seconds(1.0f);
    EXPECT_LT(hinge->JointAngle(), -60.0f);
    const Vec2 pivot = bar->GetTransform().TransformPoint({-1.0f, 0.0f});
    EXPECT_NEAR(pivot.x, 0.0f, 0.02f);
    EXPECT_NEAR(pivot.y, 0.0f, 0.02f);
}

TEST_F(JointTest, MotorTurnsAtItsSpeed) {
    world->SetGravity({0.0f, 0.0f});
    GameObject* wheel = Ball("Wheel", {0.0f, 0.0f});
    auto* hinge = wheel->AddComponent<HingeJoint2D>(
        HingeJoint2DDef{.useMotor = true, .motor = {.motorSpeed = 90.0f}});
    Seconds(1.0f);
    EXPECT_NEAR(hinge->JointSpeed(), 90.0f, 0.5f);
    // 90 degrees a second for one second is a quarter turn; the tolerance leaves room for getting
    // up to speed.
    EXPECT_NEAR(wheel->GetTransform().Rotation(), 90.0f, 3.0f);
}

TEST_F(JointTest, ConnectedAnchorIsFoundInTheConnectedObjectsScaledSpace) {
    world->SetGravity({0.0f, 0.0f});
    GameObject* base = Object("Base", {0.0f, 0.0f});
    base->GetTransform().SetLocalScale(2.0f);
    auto* baseRb = base->AddComponent<Rigidbody2D>();
    base->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.1f});
    GameObject* arm = Ball("Arm", {3.0f, 0.0f});
    auto* hinge = arm->AddComponent<HingeJoint2D>(
        HingeJoint2DDef{.connectedBody = baseRb, .anchor = {-1.0f, 0.0f}});
    scene.Tick(0.02f);
    // The arm's anchor is at x = 3 - 1 = 2 in the world. The base is scaled by 2, so in its space
    // that point is at x = 1.
    EXPECT_NEAR(hinge->ConnectedAnchor().x, 1.0f, 1e-5f);
    EXPECT_NEAR(hinge->ConnectedAnchor().y, 0.0f, 1e-5f);
}

TEST_F(JointTest, JointIsRemovedWhileOffAndMadeAgainWhenOn) {
    HingeJoint2D* joint = Pendulum();
    Seconds(0.2f);
    ASSERT_TRUE(joint->IsConnected());
    // Switching off takes the joint out of the simulation at once but keeps the component, so
    // unlike after a break the pointer stays usable.
    joint->SetEnabled(false);
    EXPECT_FALSE(joint->IsConnected());
    Seconds(0.5f);
    EXPECT_LT(bob->GetTransform().Position().y, 3.0f) << "falls away";

    // The bob is put back and stopped before the joint returns, so that the anchors meet again and
    // no leftover fall has to be caught.
    bob->GetTransform().SetPosition(Vec2{0.0f, 4.0f});
    bob->GetComponent<Rigidbody2D>()->SetVelocity({0.0f, 0.0f});
    joint->SetEnabled(true);
    Seconds(0.5f);
    EXPECT_TRUE(joint->IsConnected());
    EXPECT_NEAR(bob->GetTransform().Position().y, 4.0f, 0.02f);

    anchor->SetActive(false);  // a joint to a body that left the simulation stays, inert
    bob->SetActive(false);
    EXPECT_FALSE(joint->IsConnected());
    // The bob comes back while the body it hangs from is still off, so its joint cannot be made
    // yet and has to be made once the anchor returns.
    bob->SetActive(true);
    anchor->SetActive(true);
    Seconds(0.5f);
    EXPECT_TRUE(joint->IsConnected());
    EXPECT_NEAR(bob->GetTransform().Position().y, 4.0f, 0.02f);
}

TEST_F(JointTest, EnableCollisionLetsTheJoinedBodiesTouch) {
    for (bool enable : {false, true}) {
        SCOPED_TRACE(enable);
        Scene local;
        local.AddSystem(std::make_unique<PhysicsWorld>(PhysicsWorldDef{.gravity = {0.0f, 0.0f}}));
        GameObject* a = local.CreateObject("A");
        auto* aBody = a->AddComponent<Rigidbody2D>();
        a->AddComponent<CircleCollider2D>();
        GameObject* b = local.CreateObject("B");
        // The two circles have a radius of 0.5 and their centres are 0.6 apart, so they overlap
        // from the start. Only the joint's setting can decide whether a contact is reported.
        b->GetTransform().SetPosition(Vec2{0.6f, 0.0f});
        b->AddComponent<Rigidbody2D>();
        b->AddComponent<CircleCollider2D>();
        auto* bLog = b->AddComponent<EventLog>();
        b->AddComponent<HingeJoint2D>(
            HingeJoint2DDef{.connectedBody = aBody, .enableCollision = enable});
        for (int i = 0; i < 10; ++i)
            local.Tick(kFrame);
        EXPECT_EQ(bLog->Count("CollisionEnter"), enable ? 1 : 0);
    }
}
