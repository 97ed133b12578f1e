// The ragdoll as a whole: swipe pushes, the fly item, the jump effect, damping, gravity, locking,
// the win test, head animations and hiding.

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scenerender/ParticleSystem.h"
#include "engine/scenerender/SkeletonAnimation.h"
#include "engine/scenerender/SpriteRenderer.h"
#include "gameplay/Balance.h"
#include "gameplay/BodyPart.h"
#include "gameplay/GameController.h"
#include "gameplay/Level.h"
#include "gameplay/Stickman.h"
#include "tests/ragdoll/RagdollFixture.h"

namespace ragdolltest {
namespace {

using engine::Vec2;

// Gravity is off from construction, so a speed that a test reads comes from the call it made and
// not from falling. A test that needs weight sets gravity again before it builds its ragdoll.
class StickmanTest : public RagdollTest {
protected:
    StickmanTest() { world->SetGravity({0.0f, 0.0f}); }

    // Holder of a fly item; without its hinge only pushes move it.
    engine::Rigidbody2D* AddFlyHolder(Stickman* stickman, bool hasHinge = true) {
        // The stickman finds the holder through itemFlyRoot, so a test must call this before
        // ActiveFlyItem, DisableFlyItem or a swipe that is meant to push the item.
        engine::GameObject* holder = scene.CreateObject("ItemFlyRoot");
        stickman->itemFlyRoot = holder->AddComponent<engine::Rigidbody2D>();
        if (hasHinge) holder->AddComponent<engine::HingeJoint2D>();
        // Starting switched off lets a test see ActiveFlyItem switch the holder on.
        holder->SetActive(false);
        return stickman->itemFlyRoot;
    }

    // Seconds from now until each body first moves, ticking up to `limit` seconds.
    std::vector<float> FirstMoveTimes(const std::vector<engine::Rigidbody2D*>& bodies,
                                      float limit) {
        // Minus one marks a body that has not moved yet. It survives to the end for a body that
        // stays still, so callers test for "no push" with a value below zero.
        std::vector<float> times(bodies.size(), -1.0f);
        // The small margin keeps rounding in frame * kFrame from dropping the last frame. Counting
        // starts at 1, so a push that acts at once is reported as one frame rather than 0, which
        // is why callers allow two frames of tolerance.
        for (int frame = 1; frame * kFrame <= limit + 1e-4f; ++frame) {
            Tick();
            for (size_t i = 0; i < bodies.size(); ++i)
                if (times[i] < 0 && bodies[i]->Velocity().Length() > 0.0f)
                    times[i] = frame * kFrame;
        }
        return times;
    }
};

TEST_F(StickmanTest, SwipePushesBodyThenLeftLegThenRightLegAQuarterSecondApart) {
    // Without joints a pushed part cannot drag its neighbours along, so each first movement is
    // that part's own push.
    TestRagdoll r = BuildRagdoll({.hasJoints = false, .force = 2.0f, .mass = 1.0f});
    Tick();
    r.stickman->Move({4.0f, 0.0f});
    // The 0.7 s window reaches past the last push at 0.5 s, and it also gives the arm time to show
    // a push that should not come.
    auto times = FirstMoveTimes({r.body->rb, r.leftLeg->rb, r.rightLeg->rb, r.arm->rb}, 0.7f);

    EXPECT_NEAR(times[0], 0.0f, 2 * kFrame);
    EXPECT_NEAR(times[1], 0.25f, 2 * kFrame);
    EXPECT_NEAR(times[2], 0.5f, 2 * kFrame);
    EXPECT_LT(times[3], 0.0f) << "other parts get no push";
    // A force acting for one 0.02 s step, not an impulse: 2 × 4 N on 1 kg gives 0.16 m/s.
    for (BodyPart* part : {r.body, r.leftLeg, r.rightLeg}) {
        EXPECT_NEAR(part->rb->Velocity().x, 0.16f, 1e-3f) << part->GetGameObject().Name();
        EXPECT_NEAR(part->rb->Velocity().y, 0.0f, 1e-4f);
    }
}

TEST_F(StickmanTest, SwipeStopsEveryPartBeforeThePush) {
    // The parts get an upward speed and then a zero swipe. That swipe adds no force and gravity is
    // off, so a speed of exactly zero can come only from the stop that Move makes before pushing.
    TestRagdoll r = BuildRagdoll({.hasJoints = false});
    Tick();
    for (BodyPart* part : r.stickman->listBodyPart)
        part->rb->SetVelocity({0.0f, 3.0f});
    r.stickman->Move({0.0f, 0.0f});
    Tick();
    for (BodyPart* part : r.stickman->listBodyPart)
        EXPECT_EQ(part->rb->Velocity(), Vec2{}) << part->GetGameObject().Name();
}

TEST_F(StickmanTest, SwipeWithFlyItemPushesOnlyTheHolderWithTwoAndAHalfTimesTheForce) {
    TestRagdoll r = BuildRagdoll({.hasJoints = false, .force = 2.0f});
    // The holder has no hinge here, so nothing but the swipe acts on it and its speed can be
    // worked out exactly.
    engine::Rigidbody2D* holder = AddFlyHolder(r.stickman, false);
    r.stickman->ActiveFlyItem();
    Tick();
    r.stickman->Move({-4.0f, 0.0f});
    auto times = FirstMoveTimes({holder, r.body->rb, r.leftLeg->rb, r.rightLeg->rb}, 0.7f);

    EXPECT_NEAR(times[0], 0.0f, 2 * kFrame);
    // The sum is 2 × 2.5 × 4 N for 0.02 s, which gives 0.4 m/s to the left. It has no mass term,
    // so it relies on the holder weighing 1 kg.
    EXPECT_NEAR(holder->Velocity().x, -2.0f * 2.5f * 4.0f * 0.02f, 1e-3f);
    // Index 0 is the holder, so the check starts at 1 and covers the body and both legs, which
    // would have been pushed by 0.5 s without the item.
    for (size_t i = 1; i < times.size(); ++i)
        EXPECT_LT(times[i], 0.0f) << "part " << i;
    // Facing is the sign of the holder's x scale: -1 after a swipe to the left, 1 after one to the
    // right. The second swipe is checked without a tick, so Move has to set the scale itself and
    // not leave it to a later frame.
    EXPECT_EQ(holder->GetTransform().LocalScale().x, -1.0f) << "the item faces the swipe";

    r.stickman->Move({4.0f, 0.0f});
    EXPECT_EQ(holder->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(StickmanTest, JumpEffectOnlyForSwipesInMidAir) {
    engine::GameObject* effect = scene.CreateObject("EffectJump");
    // Neither looping nor playing on awake, the effect can be running later only because a swipe
    // started it.
    controller->effectJump = effect->AddComponent<engine::ParticleSystem>(
        engine::ParticleSystemDef{.looping = false, .playOnAwake = false});
    // Parked far from the ragdoll, so an unchanged position proves that the grounded swipe did not
    // move the effect either.
    effect->GetTransform().SetPosition(engine::Vec3{50.0f, 50.0f, 0.0f});
    TestRagdoll r = BuildRagdoll({.position = {1.0f, 2.0f}, .hasJoints = false});
    Tick();

    // One grounded leg is enough to hold the effect back. The flag is set by hand and Move follows
    // with no tick between, so no physics step can change it first.
    r.rightLeg->isGrounded = true;
    r.stickman->Move({1.0f, 1.0f});
    EXPECT_FALSE(controller->effectJump->IsPlaying());
    EXPECT_EQ(effect->GetTransform().Position().xy(), (Vec2{50.0f, 50.0f}));

    r.rightLeg->isGrounded = false;
    // The position is read before Move because the effect belongs where the body was at the moment
    // of the swipe, 0.45 units below its centre.
    Vec2 body = r.body->rb->Position();
    r.stickman->Move({1.0f, 1.0f});
    EXPECT_TRUE(controller->effectJump->IsPlaying());
    EXPECT_NEAR(effect->GetTransform().Position().x, body.x, 1e-5f);
    EXPECT_NEAR(effect->GetTransform().Position().y, body.y - 0.45f, 1e-5f);
}

// One call of StopForce: the motion before it, the flag passed in, and the motion and sleep state
// expected right after it. An expected velocity of {} means a full stop.
struct DampingCase {
    const char* name;
    Vec2 velocity;
    float spin;  // degrees/s
    bool immediate;
    Vec2 expectedVelocity;
    float expectedSpin;
    bool isAsleep;
};

class DampingTest : public RagdollTest, public ::testing::WithParamInterface<DampingCase> {};

TEST_P(DampingTest, OneStep) {
    const DampingCase& c = GetParam();
    // This suite derives from RagdollTest and not from StickmanTest, so it has to switch gravity
    // off itself.
    world->SetGravity({0.0f, 0.0f});
    auto* rb = scene.CreateObject("Part")->AddComponent<engine::Rigidbody2D>();
    Tick();
    rb->SetVelocity(c.velocity);
    rb->SetAngularVelocity(c.spin);
    // The numbers are the slow rate, the fast rate and the speed limit for a full stop. A speed of
    // 2 is fast, so it becomes 2 × 0.5 = 1 and the spin goes from 90 to 45. A speed of 0.5 is
    // slow, so it becomes 0.5 × 0.8 = 0.4 and the spin goes from 10 to 8. A speed of 600 is above
    // 530 and stops dead. No tick follows, so the result is that of a single call.
    BodyPart::StopForce(*rb, c.immediate, 0.8f, 0.5f, 530.0f);
    EXPECT_NEAR(rb->Velocity().x, c.expectedVelocity.x, 1e-4f);
    EXPECT_NEAR(rb->Velocity().y, c.expectedVelocity.y, 1e-4f);
    EXPECT_NEAR(rb->AngularVelocity(), c.expectedSpin, 1e-3f);
    // Coming to rest and falling asleep are separate results: a body stopped by the flag or the
    // limit sleeps, while one that merely slows down to zero stays awake.
    EXPECT_EQ(rb->IsSleeping(), c.isAsleep);
}

// The rows sit on the edges of the rules. A speed of exactly 1 still takes the slow rate and gives
// 0.8. In the crawl row the rate alone would leave 0.011 × 0.8 = 0.0088, which is more than the
// tolerances allow, so the remainder has to be cut to zero. The name of each row becomes part of
// the test name, so it must hold letters and digits without spaces.
INSTANTIATE_TEST_SUITE_P(
    Stickman, DampingTest,
    ::testing::Values(
        DampingCase{"FastHalves", {2.0f, 0.0f}, 90.0f, false, {1.0f, 0.0f}, 45.0f, false},
        DampingCase{
            "SlowKeepsEightyPercent", {0.0f, 0.5f}, 10.0f, false, {0.0f, 0.4f}, 8.0f, false},
        DampingCase{"OneUnitIsStillSlow", {1.0f, 0.0f}, 0.0f, false, {0.8f, 0.0f}, 0.0f, false},
        DampingCase{"AboveThresholdStopsAndSleeps", {600.0f, 0.0f}, 50.0f, false, {}, 0.0f, true},
        DampingCase{"ImmediateStopsAndSleeps", {0.5f, 0.0f}, 10.0f, true, {}, 0.0f, true},
        DampingCase{"CrawlSettlesToRest", {0.011f, 0.0f}, 0.011f, false, {}, 0.0f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StickmanTest, StopMoveDampsEveryPartWithItsOwnRates) {
    TestRagdoll r = BuildRagdoll({.hasJoints = false});
    // One leg gets a different fast rate, so a shared rate would show up: from a speed of 4 the
    // leg drops to 4 × 0.25 = 1, while the body with its default rate drops to 4 × 0.5 = 2.
    r.leftLeg->fastDecelerationRate = 0.25f;
    Tick();
    for (BodyPart* part : r.stickman->listBodyPart)
        part->rb->SetVelocity({4.0f, 0.0f});
    r.stickman->StopMove();
    EXPECT_NEAR(r.body->rb->Velocity().x, 2.0f, 1e-4f);
    EXPECT_NEAR(r.leftLeg->rb->Velocity().x, 1.0f, 1e-4f);
}

TEST_F(StickmanTest, ChangeGravitySetsTheScaleRatherThanMultiplying) {
    TestRagdoll r = BuildRagdoll();
    // The same call comes twice on purpose. Multiplying would leave 0.25 after the second call,
    // setting leaves 0.5.
    r.stickman->ChangeGravity(0.5f);
    r.stickman->ChangeGravity(0.5f);
    for (BodyPart* part : r.stickman->listBodyPart)
        EXPECT_EQ(part->rb->GravityScale(), 0.5f);
    r.stickman->ChangeGravity(1.0f);
    for (BodyPart* part : r.stickman->listBodyPart)
        EXPECT_EQ(part->rb->GravityScale(), 1.0f);
}

TEST_F(StickmanTest, LockedRagdollHoldsItsBodyUntilTheFirstSwipe) {
    // The fixture turned gravity off. It is needed here, because without weight an unlocked body
    // would hang still as well and the test would prove nothing.
    world->SetGravity({0.0f, -9.81f});
    TestRagdoll r = BuildRagdoll({.isLocked = true});
    TickSeconds(0.5f);
    // The lock makes the body kinematic and leaves the legs dynamic, so they can swing from a body
    // that stays in place.
    EXPECT_TRUE(r.body->rb->IsKinematic());
    EXPECT_TRUE(r.leftLeg->rb->IsDynamic());
    EXPECT_EQ(r.body->rb->Velocity(), Vec2{});

    // The checks follow without a tick, so Move has to unlock the body during the call itself.
    r.stickman->Move({0.0f, 4.0f});
    EXPECT_FALSE(r.stickman->isLocked);
    EXPECT_TRUE(r.body->rb->IsDynamic());
}

TEST_F(StickmanTest, FreezeAndReleaseSwitchTheBody) {
    TestRagdoll r = BuildRagdoll();
    r.stickman->Freeze();
    EXPECT_TRUE(r.body->rb->IsKinematic());
    r.stickman->Release();
    EXPECT_TRUE(r.body->rb->IsDynamic());
}

TEST_F(StickmanTest, WinNeedsBodyAndBothLegsEvenIfTheBodyLeftAgain) {
    // Without joints, moving one part into the goal does not pull the others in after it.
    TestRagdoll r = BuildRagdoll({.hasJoints = false});
    UseInLevel(r);
    StaticBox("Goal", "BoxWin", {10.0f, 0.0f}, {3.0f, 3.0f}, true);
    Tick();
    // Puts a part in the middle of the goal and runs two frames, so that a physics step can notice
    // the overlap and report it to the part. The part stays there until a test moves it away.
    auto enter = [&](BodyPart* part) {
        part->rb->SetPosition({10.0f, 0.0f});
        Tick(2);
    };

    enter(r.body);
    EXPECT_TRUE(r.body->IsTriggerBoxWin());
    EXPECT_FALSE(level->isWin);
    // The body is still outside the goal when the right leg enters at the end, so the win rests on
    // remembered entries and not on who is inside at that moment.
    r.body->rb->SetPosition({-10.0f, 0.0f});
    Tick(2);
    EXPECT_TRUE(r.body->IsTriggerBoxWin()) << "leaving the goal does not undo it";

    enter(r.arm);
    EXPECT_FALSE(r.stickman->IsWin()) << "arms do not count";
    enter(r.leftLeg);
    EXPECT_FALSE(level->isWin);
    enter(r.rightLeg);
    EXPECT_TRUE(r.stickman->IsWin());
    // Nothing asks the level to check. Its flag has to be set within the two frames that follow
    // the last entry.
    EXPECT_TRUE(level->isWin);
}

TEST_F(StickmanTest, IsGroundedWhenAnyPartIs) {
    TestRagdoll r = BuildRagdoll();
    EXPECT_FALSE(r.stickman->IsGrounded());
    // An arm is used because it does not count for the win, yet it does count as touching the
    // ground.
    r.arm->isGrounded = true;
    EXPECT_TRUE(r.stickman->IsGrounded());
}

TEST_F(StickmanTest, FlyItemSwitchesTheHolderOnFreesTheArmAndDropsOnLoss) {
    TestRagdoll r = BuildRagdoll();
    engine::Rigidbody2D* holder = AddFlyHolder(r.stickman);
    r.stickman->rightArm = r.arm->hingeJoint2D;
    // Limits are switched on first, so that finding them off later shows that taking the item
    // freed the arm.
    r.arm->hingeJoint2D->SetUseLimits(true);

    // Called before there is an item, this must leave the hinge alone. Otherwise the item would be
    // loose from the moment it is taken.
    r.stickman->DisableFlyItem();
    EXPECT_TRUE(holder->GetGameObject().GetComponent<engine::HingeJoint2D>()->IsEnabled())
        << "nothing to drop without an item";

    r.stickman->ActiveFlyItem();
    EXPECT_TRUE(holder->GetGameObject().ActiveSelf());
    EXPECT_TRUE(r.stickman->hasFlyItem);
    EXPECT_FALSE(r.arm->hingeJoint2D->UseLimits());

    r.stickman->DisableFlyItem();
    // The item is dropped by disabling its hinge. The holder and the hinge component still exist
    // afterwards, which is why the hinge can be looked up here.
    EXPECT_FALSE(holder->GetGameObject().GetComponent<engine::HingeJoint2D>()->IsEnabled());
}

TEST_F(StickmanTest, HideFadesPartsAndHeadThenSwitchesThemOff) {
    TestRagdoll r = BuildRagdoll({.hasHead = true});
    engine::Rigidbody2D* holder = AddFlyHolder(r.stickman);
    r.stickman->ActiveFlyItem();
    // A part whose sprite is disabled has nothing to fade, and this sets one up to show that Hide
    // leaves its object active.
    r.arm->spriteRenderer->SetEnabled(false);
    Tick();

    r.stickman->Hide();
    // The item goes at once, before the first tick, while the parts and the head fade over the
    // frames that follow.
    EXPECT_FALSE(holder->GetGameObject().ActiveSelf());
    // The fade is caught half done at 0.1 s and must be over by 0.25 s, so its length has to lie
    // between these two times.
    TickSeconds(0.1f);
    EXPECT_GT(r.body->spriteRenderer->GetAlpha(), 0.0f);
    EXPECT_LT(r.body->spriteRenderer->GetAlpha(), 1.0f);
    EXPECT_LT(r.stickman->head->GetAlpha(), 1.0f);
    TickSeconds(0.15f);
    for (BodyPart* part : {r.body, r.leftLeg, r.rightLeg})
        EXPECT_FALSE(part->GetGameObject().ActiveSelf()) << part->GetGameObject().Name();
    EXPECT_TRUE(r.arm->GetGameObject().ActiveSelf()) << "a part without a sprite stays";
    // It is the parent of the head's object that gets switched off, not just the skeleton itself.
    EXPECT_FALSE(r.stickman->head->GetGameObject().Parent()->ActiveSelf());
}

TEST_F(StickmanTest, DisableBalanceSwitchesOffEveryBalance) {
    TestRagdoll r = BuildRagdoll();
    // The component is attached by hand and linked through the part's balance pointer, so the
    // ragdoll has one to switch off.
    r.body->balance = r.body->GetGameObject().AddComponent<Balance>();
    r.stickman->DisableBalance();
    EXPECT_FALSE(r.body->balance->IsEnabled());
}

// --- head animations ---------------------------------------------------------------------

class HeadAnimationTest : public StickmanTest {
protected:
    // The ragdoll joins a level and runs one frame here, so each test starts with idle already
    // playing and can change the level's flags.
    HeadAnimationTest() {
        r = BuildRagdoll({.hasHead = true});
        UseInLevel(r);
        Tick();
    }
    // An empty name stands for a track with nothing on it, so a comparison fails with a readable
    // message instead of following a null entry.
    std::string Playing() const {
        auto entry = r.stickman->head->GetCurrent(0);
        return entry ? entry->AnimationName() : "";
    }
    TestRagdoll r;
};

TEST_F(HeadAnimationTest, IdleLoopsFromTheFirstFrame) {
    EXPECT_EQ(Playing(), "idle");
    EXPECT_TRUE(r.stickman->head->GetCurrent(0)->Loop);
}

TEST_F(HeadAnimationTest, LoseStartsOnce) {
    r.stickman->RandomAnimLose();
    auto first = r.stickman->head->GetCurrent(0);
    EXPECT_EQ(first->AnimationName(), "lose");
    EXPECT_TRUE(first->Loop);
    r.stickman->RandomAnimLose();
    // Starting an animation creates a new track entry, so finding the same entry again means that
    // the second call did not restart it.
    EXPECT_EQ(r.stickman->head->GetCurrent(0), first);
}

TEST_F(HeadAnimationTest, DetectNeedsGroundAndARunningLevel) {
    r.stickman->RandomAnimDetect();
    EXPECT_EQ(Playing(), "idle") << "nothing grounded";

    // The ground condition is met now, which leaves the won level as the sole reason to stay on
    // idle.
    r.leftLeg->isGrounded = true;
    level->isWin = true;
    r.stickman->RandomAnimDetect();
    EXPECT_EQ(Playing(), "idle") << "level already won";
}

TEST_F(HeadAnimationTest, DetectPlaysOnceThenGoesBackToIdle) {
    r.leftLeg->isGrounded = true;
    r.stickman->RandomAnimDetect();
    auto detect = r.stickman->head->GetCurrent(0);
    EXPECT_EQ(detect->AnimationName(), "detect");
    // Detect must not loop, because the return to idle depends on its reaching the end.
    EXPECT_FALSE(detect->Loop);
    EXPECT_TRUE(r.stickman->isPlayingAnimDetect);

    r.stickman->RandomAnimDetect();
    EXPECT_EQ(r.stickman->head->GetCurrent(0), detect) << "no restart while it plays";

    // The wait is taken from the entry's own length plus a small margin, so the test still holds
    // if the animation is made longer or shorter.
    TickSeconds(detect->Duration() + 0.1f);
    EXPECT_EQ(Playing(), "idle");
    EXPECT_FALSE(r.stickman->isPlayingAnimDetect);
    // Idle loops completing later must not count as another detect ending.
    TickSeconds(5.0f);
    EXPECT_EQ(Playing(), "idle");
}

}  // namespace
}  // namespace ragdolltest
