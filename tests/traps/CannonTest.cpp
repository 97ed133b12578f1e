// The cannon: one shot per level, aimed at the ragdoll, always with some lift.

#include <gtest/gtest.h>

#include "engine/anim/TrackEntry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scenerender/SkeletonAnimation.h"
#include "engine/scenerender/SpriteRenderer.h"
#include "gameplay/Cannon.h"
#include "tests/traps/TrapsTestSupport.h"

using namespace engine;
using trapstest::TrapsTest;

// The rows fit 60000 times x sideways. Upward aim gives 90000 times y, so 0.8 becomes 72000;
// downward aim gives 45000 times the size of y, so -0.8 becomes +36000. A level aim adds no lift,
// and a zero direction gives no force.
TEST(CannonShotForce, PushesAlongTheAimWithLiftEvenForTargetsBelow) {
    struct Row {
        Vec3 direction;
        Vec2 force;
    };
    for (const Row row : {Row{{1, 0, 0}, {60000, 0}}, Row{{0.6f, 0.8f, 0}, {36000, 72000}},
                          Row{{0.6f, -0.8f, 0}, {36000, 36000}}, Row{{-1, 0, 0}, {-60000, 0}},
                          Row{{0, -1, 0}, {0, 45000}}, Row{{}, {}}}) {
        const Vec2 force = Cannon::ShotForce(row.direction);
        EXPECT_NEAR(force.x, row.force.x, 1.0f);
        EXPECT_NEAR(force.y, row.force.y, 1.0f);
    }
}

namespace {

class CannonTest : public TrapsTest {
protected:
    void SetUp() override {
        TrapsTest::SetUp();
        GameObject* root = Place("Obstacles/Cannon");
        ASSERT_NE(root, nullptr);
        cannon = root->GetComponent<Cannon>();
        ASSERT_NE(cannon->anim.Get(), nullptr);
        ASSERT_NE(cannon->bullet.Get(), nullptr);
        // Counts the starts of "atk", so a second shot would show up as 2.
        cannon->anim->AddListener({.OnStart = [this](TrackEntry& entry) {
            if (entry.AnimationName() == "atk") ++attacks;
        }});
        GameObject* part = scene.CreateObject("Body");
        // One tagged box plays the ragdoll. Without gravity it stays where a test puts it, so it
        // comes near the cannon only through Touch.
        part->SetTag("Player");
        part->GetTransform().SetPosition(Vec2{kAway, 0.0f});
        player = part->AddComponent<Rigidbody2D>(Rigidbody2DDef{.gravityScale = 0.0f});
        part->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {0.4f, 0.4f}});
        scene.Tick(trapstest::kFrame);
    }
    // Sets the position directly, then runs 0.1 s so that physics steps can notice the new
    // contact.
    void Touch(Vec2 at) {
        player->SetPosition(at);
        RunFor(0.1);
    }

    static constexpr float kAway = -20.0f;
    Cannon* cannon = nullptr;
    Rigidbody2D* player = nullptr;
    int attacks = 0;
};

}  // namespace

// The body waits at kAway for the whole second, so the ball must stay kinematic and its sprite
// hidden.
TEST_F(CannonTest, StaysLoadedUntilThePlayerComesNear) {
    RunFor(1.0);
    EXPECT_FALSE(cannon->isDetected);
    EXPECT_TRUE(cannon->bullet->IsKinematic());
    EXPECT_FALSE(cannon->bullet->GetGameObject().GetComponent<SpriteRenderer>()->IsEnabled());
}

// Leaving and coming back makes a second contact, which must not start "atk" again. After 1.5 s
// the animation has returned to "idle", and the ball is dynamic and visible.
TEST_F(CannonTest, TouchedTwiceItFiresOnce) {
    Touch({3.0f, 1.0f});
    EXPECT_TRUE(cannon->isDetected);
    Touch({kAway, 0.0f});
    Touch({3.0f, 1.0f});
    RunFor(1.5);
    EXPECT_EQ(attacks, 1);
    ASSERT_NE(cannon->anim->GetCurrent(0), nullptr);
    EXPECT_EQ(cannon->anim->GetCurrent(0)->AnimationName(), "idle");
    EXPECT_TRUE(cannon->bullet->IsDynamic());
    EXPECT_TRUE(cannon->bullet->GetGameObject().GetComponent<SpriteRenderer>()->IsEnabled());
}

TEST_F(CannonTest, AimingBelowTheMuzzleStillPushesTheBallUp) {
    const Vec2 muzzle = cannon->bullet->Position();
    Touch({3.0f, -1.2f});
    EXPECT_EQ(cannon->target.z, 0.0f);
    EXPECT_LT(cannon->target.y, muzzle.y);
    // The ball leaves at the "bullet-out" event of "atk".
    Vec2 velocity;
    // Stops at the first frame with sideways speed, so the velocity is read right at the launch,
    // before gravity has had time to turn it downwards. If no shot comes within 120 frames, it
    // stays 0 and the checks below fail.
    for (int frame = 0; frame < 120 && velocity.x == 0.0f; ++frame) {
        scene.Tick(trapstest::kFrame);
        velocity = cannon->bullet->Velocity();
    }
    EXPECT_GT(velocity.x, 5.0f);
    EXPECT_GT(velocity.y, 0.0f);
}
