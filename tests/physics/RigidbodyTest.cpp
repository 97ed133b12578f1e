/*
 * Checks how bodies move and how they trade positions with their transforms. Physics advances in
 * fixed steps of 0.02 s while a frame lasts 1/60 s, so six frames hold five steps and some frames
 * run none. Tests that need a step at a known moment tick 0.02 s instead of a frame. Many switch
 * gravity off so that the motion under test is the only one.
 */
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"

using namespace physicstest;

namespace {

struct ForceCase {
    // Also becomes the test's name suffix, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    ForceMode2D mode;
    float mass;
    Vec2 force;
    Vec2 velocityAtOnce;     // right after AddForce
    Vec2 velocityAfterStep;  // after the next step, and every step after it
};

// Deriving from PhysicsTest gives the parameterised tests the same scene, world and builders.
class ForceModeTest : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

// Force: Δv = F/m·dt during one 0.02 s step only. Impulse: Δv = J/m at once.
const ForceCase kForceCases[] = {
    {"Force", ForceMode2D::Force, 2.0f, {10.0f, 0.0f}, {0.0f, 0.0f}, {0.1f, 0.0f}},
    {"ForceHeavy", ForceMode2D::Force, 4.0f, {0.0f, -8.0f}, {0.0f, 0.0f}, {0.0f, -0.04f}},
    {"Impulse", ForceMode2D::Impulse, 2.0f, {10.0f, 0.0f}, {5.0f, 0.0f}, {5.0f, 0.0f}},
};

}  // namespace

// For the rows: 10/2·0.02 = 0.1, -8/4·0.02 = -0.04, and 10/2 = 5 at once. Gravity is off, so
// nothing else changes the velocity.
TEST_P(ForceModeTest, ChangesVelocityByTheRightAmountOnce) {
    const ForceCase& c = GetParam();
    world->SetGravity({0.0f, 0.0f});
    auto* rb = Ball("ball", {0.0f, 0.0f}, {.mass = c.mass})->GetComponent<Rigidbody2D>();
    // The expected velocities divide by this mass, so a wrong one ends the test here.
    ASSERT_FLOAT_EQ(rb->Mass(), c.mass);

    rb->AddForce(c.force, c.mode);
    EXPECT_NEAR(rb->Velocity().x, c.velocityAtOnce.x, 1e-5f);
    EXPECT_NEAR(rb->Velocity().y, c.velocityAtOnce.y, 1e-5f);
    scene.Tick(kFrame);  // 1/60 s: no fixed step is due yet, a force waits for it
    EXPECT_NEAR(rb->Velocity().x, c.velocityAtOnce.x, 1e-5f);
    // Two frames make 0.033 s: enough for one step, short of the 0.04 s a second would need.
    scene.Tick(kFrame);  // the first step
    EXPECT_NEAR(rb->Velocity().x, c.velocityAfterStep.x, 1e-5f);
    EXPECT_NEAR(rb->Velocity().y, c.velocityAfterStep.y, 1e-5f);
    // Several more steps run; a force that was not cleared would add its change again in each.
    Frames(10);
    EXPECT_NEAR(rb->Velocity().x, c.velocityAfterStep.x, 1e-5f);
    EXPECT_NEAR(rb->Velocity().y, c.velocityAfterStep.y, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest, ::testing::ValuesIn(kForceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, BodyDrivesTransformAndMovedTransformTeleportsBody) {
    GameObject* ball = Ball("ball", {0.0f, 10.0f});
    auto* rb = ball->GetComponent<Rigidbody2D>();
    // 30 frames are about 25 steps, a fall of roughly 1.3 from y = 10.
    Seconds(0.5f);
    const Vec2 fallen = ball->GetTransform().Position().xy();
    EXPECT_LT(fallen.y, 9.0f);
    EXPECT_FLOAT_EQ(fallen.y, rb->Position().y);
    const float speed = rb->Velocity().y;

    ball->GetTransform().SetPosition(Vec2{5.0f, 20.0f});
    scene.Tick(0.02f);
    EXPECT_NEAR(rb->Position().x, 5.0f, 1e-5f);
    // Each step updates velocity first and then moves by the new velocity. With speed near -4.9,
    // that is -5.1 after gravity, and the ball ends about 0.1 below 20.
    EXPECT_NEAR(rb->Position().y, 20.0f + (speed - 9.81f * 0.02f) * 0.02f, 1e-3f);
    EXPECT_LT(rb->Velocity().y, speed) << "a teleport keeps the velocity";
}

// The parent moves 1 to the right in a second while the child moves 1 up from y = 5. If the
// parent's motion carried the child, its x would be 1 instead of 0.
TEST_F(PhysicsTest, ChildBodyIsNotCarriedByItsParentBody) {
    world->SetGravity({0.0f, 0.0f});
    GameObject* parent = Ball("parent", {0.0f, 0.0f}, {.velocity = {1.0f, 0.0f}});
    GameObject* child = Object("child", {0.0f, 5.0f}, parent);
    child->AddComponent<Rigidbody2D>(Rigidbody2DDef{.velocity = {0.0f, 1.0f}});
    child->AddComponent<CircleCollider2D>();
    Seconds(1.0f);
    // The tolerance is one step of travel at speed 1.
    EXPECT_NEAR(parent->GetTransform().Position().x, 1.0f, 0.02f);
    EXPECT_NEAR(child->GetTransform().Position().x, 0.0f, 0.02f);
    EXPECT_NEAR(child->GetTransform().Position().y, 6.0f, 0.02f);
}

TEST_F(PhysicsTest, BodyFollowsItsObjectsActiveState) {
    GameObject* ball = Ball("ball", {0.0f, 10.0f});
    auto* rb = ball->GetComponent<Rigidbody2D>();
    Seconds(0.5f);
    const Vec2 velocity = rb->Velocity();
    // Deactivating takes the body out of simulation and queries but keeps its velocity for the
    // return.
    ball->SetActive(false);
    const float y = ball->GetTransform().Position().y;
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(ball->GetTransform().Position().y, y);
    EXPECT_EQ(world->OverlapPoint({0.0f, y}), nullptr);

    ball->SetActive(true);
    // No tick has run since SetActive, so the collider must be back in the world at once.
    EXPECT_NE(world->OverlapPoint({0.0f, y}), nullptr);
    EXPECT_FLOAT_EQ(rb->Velocity().y, velocity.y);
    Seconds(0.5f);
    EXPECT_LT(ball->GetTransform().Position().y, y - 1.0f);
}

TEST_F(PhysicsTest, SleepStopsUntilWokenOrPushed) {
    world->SetGravity({0.0f, 0.0f});
    auto* rb = Ball("ball", {0.0f, 0.0f}, {.velocity = {3.0f, 0.0f}})->GetComponent<Rigidbody2D>();
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    // Sleep drops the velocity of 3 rather than saving it for later.
    EXPECT_EQ(rb->Velocity(), (Vec2{0.0f, 0.0f}));
    Seconds(0.5f);
    EXPECT_EQ(rb->Position(), (Vec2{0.0f, 0.0f}));

    rb->WakeUp();
    EXPECT_FALSE(rb->IsSleeping());
    // Put back to sleep so that the wake-up below can only come from AddForce.
    rb->Sleep();
    rb->AddForce({0.0f, 50.0f});
    EXPECT_FALSE(rb->IsSleeping()) << "a force wakes the body";
    // The force waits for a step, and three frames (0.05 s) are sure to contain one.
    Frames(3);
    EXPECT_GT(rb->Velocity().y, 0.0f);
}

// A move is carried out as a velocity for a single step: 1 unit in 0.02 s means 50 units a second.
TEST_F(PhysicsTest, KinematicMovesReachTheirTargetInOneStep) {
    GameObject* platform = Object("platform", {0.0f, 0.0f});
    auto* rb =
        platform->AddComponent<Rigidbody2D>(Rigidbody2DDef{.bodyType = RigidbodyType2D::Kinematic});
    platform->AddComponent<BoxCollider2D>();
    rb->MovePosition({1.0f, 0.5f});
    rb->MoveRotation(90.0f);
    scene.Tick(0.02f);
    EXPECT_NEAR(rb->Position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(rb->Position().y, 0.5f, 1e-4f);
    EXPECT_NEAR(platform->GetTransform().Rotation(), 90.0f, 1e-3f);
    EXPECT_EQ(rb->Velocity(), (Vec2{0.0f, 0.0f})) << "the move's velocity lasts one step";
    // If that velocity stayed on, this second step would carry the platform to x = 2.
    scene.Tick(0.02f);
    EXPECT_NEAR(rb->Position().x, 1.0f, 1e-4f);
}

TEST_F(PhysicsTest, MassIsSetOrComesFromTheColliders) {
    GameObject* fixed = Object("fixed", {0.0f, 0.0f});
    auto* fixedRb = fixed->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = 3.0f});
    fixed->AddComponent<BoxCollider2D>(
        BoxCollider2DDef{.size = {2.0f, 1.0f}, .collider = {.density = 5.0f}});
    // A mass that was set wins over the collider's density, which would give 10.
    EXPECT_FLOAT_EQ(fixedRb->Mass(), 3.0f);

    GameObject* automatic = Object("auto", {5.0f, 0.0f});
    auto* autoRb = automatic->AddComponent<Rigidbody2D>(Rigidbody2DDef{.useAutoMass = true});
    automatic->AddComponent<BoxCollider2D>(
        BoxCollider2DDef{.size = {2.0f, 1.0f}, .collider = {.density = 5.0f}});
    // Area 2·1 times density 5.
    EXPECT_NEAR(autoRb->Mass(), 10.0f, 0.1f);
    automatic->GetTransform().SetLocalScale(2.0f);
    // The new scale reaches the mass with this tick. Both sides double, so the area is 8 and the
    // mass 40.
    scene.Tick(0.02f);
    EXPECT_NEAR(autoRb->Mass(), 40.0f, 0.3f) << "scale grows the shape";

    LogCapture log;
    fixedRb->SetMass(-1.0f);
    // The negative value is refused with a warning and the earlier mass stays.
    EXPECT_FLOAT_EQ(fixedRb->Mass(), 3.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "mass"));
}

TEST_F(PhysicsTest, GravityScaleScalesTheFall) {
    auto* none = Ball("none", {0.0f, 10.0f}, {.gravityScale = 0.0f})->GetComponent<Rigidbody2D>();
    auto* one = Ball("one", {5.0f, 10.0f})->GetComponent<Rigidbody2D>();
    auto* two = Ball("two", {10.0f, 10.0f}, {.gravityScale = 2.0f})->GetComponent<Rigidbody2D>();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(none->Position().y, 10.0f);
    // From rest, over the same steps, distance grows in proportion to gravity, so twice the scale
    // means twice the fall. The balls stand 5 apart and never touch.
    EXPECT_NEAR(10.0f - two->Position().y, 2.0f * (10.0f - one->Position().y), 1e-3f);
    one->SetGravityScale(0.0f);
    // Without gravity the ball would still glide on at its fall speed, so that is cleared too.
    one->SetVelocity({0.0f, 0.0f});
    const float y = one->Position().y;
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(one->Position().y, y);
}

TEST_F(PhysicsTest, InterpolatedBodyMovesSmoothlyBetweenSteps) {
    world->SetGravity({0.0f, 0.0f});
    GameObject* ball =
        Ball("ball", {0.0f, 0.0f}, {.isInterpolated = true, .velocity = {1.0f, 0.0f}});
    auto* rb = ball->GetComponent<Rigidbody2D>();
    // Runs the first steps, so there are two body states to blend between.
    Frames(3);
    float shown = ball->GetTransform().Position().x;
    // Twelve frames cover the pattern of five steps in six frames twice, so frames with and
    // without a step are both checked.
    for (int i = 0; i < 12; ++i) {
        scene.Tick(kFrame);
        const float now = ball->GetTransform().Position().x;
        // Without blending the transform would jump 0.02 on frames with a step and stand still
        // on the others.
        EXPECT_NEAR(now - shown, kFrame, 1e-3f);
        EXPECT_LE(now, rb->Position().x + 1e-5f) << "one step behind at most";
        // One step at speed 1 is 0.02, the furthest the shown position may lag; 1e-5 allows for
        // rounding.
        EXPECT_GE(now, rb->Position().x - 0.02f - 1e-5f);
        shown = now;
    }

    for (int i = 0; i < 6; ++i) {  // 5 steps in 6 frames: one frame has none
        // Jumps of 3, from 5 to 20, are far larger than the ball's own drift, so a move
        // overwritten by blending would show.
        const float x = 5.0f + 3.0f * static_cast<float>(i);
        ball->GetTransform().SetPosition(Vec2{x, 0.0f});
        scene.Tick(kFrame);
        EXPECT_NEAR(ball->GetTransform().Position().x, x, 0.03f) << "game moves are kept";
    }
    // One more frame makes sure a step has run since the last SetPosition, even if the final loop
    // frame had none.
    scene.Tick(kFrame);
    EXPECT_NEAR(rb->Position().x, 20.0f, 0.06f) << "and teleport the body";
    rb->Sleep();
    Frames(3);
    EXPECT_FLOAT_EQ(ball->GetTransform().Position().x, rb->Position().x)
        << "at rest it shows the body";
}

TEST_F(PhysicsTest, ColliderMovesToARigidbodyThatArrivesAndBackWhenItGoes) {
    GameObject* crate = Object("crate", {0.0f, 5.0f});
    auto* box = crate->AddComponent<BoxCollider2D>();
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    auto* rb = crate->AddComponent<Rigidbody2D>();
    // Checked before any tick: the collider changes hands as soon as the body is added.
    EXPECT_EQ(box->AttachedRigidbody(), rb);
    Seconds(0.5f);
    EXPECT_LT(crate->GetTransform().Position().y, 4.0f) << "falls with its new body";

    // Only the body goes; the collider stays and must let go of it by the next frame.
    scene.Destroy(rb);
    Frames(1);
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    const float y = crate->GetTransform().Position().y;
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(crate->GetTransform().Position().y, y);
    EXPECT_TRUE(box->OverlapPoint({0.0f, y})) << "static again, where the body left it";
}
