// Contacts of a body part: traps, losing zones, the ground and its smoke, and the red bone shown
// when a joint tears.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scenerender/ParticleSystem.h"
#include "engine/scenerender/SpriteRenderer.h"
#include "gameplay/BodyPart.h"
#include "gameplay/Level.h"
#include "gameplay/Stickman.h"
#include "gameplay/Trap.h"
#include "tests/ragdoll/RagdollFixture.h"

namespace ragdolltest {
namespace {

using engine::Vec2;

// Fixture for parts that meet traps and zones. The ragdoll floats where it was built, so a box
// placed by coordinates touches exactly the parts meant.
class BodyPartTest : public RagdollTest {
protected:
    // With no weight on them the joints carry next to no load, so a joint that tears in these
    // tests was torn by the trap or by the test itself.
    BodyPartTest() { world->SetGravity({0.0f, 0.0f}); }

    TestRagdoll Ragdoll(const RagdollOptions& options = {}) {
        TestRagdoll r = BuildRagdoll(options);
        UseInLevel(r);
        // One tick passes with nothing in reach, so whatever a test adds later arrives as a new
        // contact.
        Tick();
        return r;
    }
    // A trap box around a point below the body: the legs' row is at y = -1.
    void TrapAt(Vec2 position, Vec2 size, bool isTrigger) {
        // Parts know a trap by its tag. The box carries no Trap component, and tests that want one
        // add it themselves.
        StaticBox("Saw", "Trap", position, size, isTrigger);
    }
};

TEST_F(BodyPartTest, TrapTearsOnlyTheTouchingPartAndLoses) {
    engine::LogCapture log;
    TestRagdoll r = Ragdoll();
    // The box covers x from -0.45 to -0.15, which reaches the left leg at -0.3 and not the right
    // one.
    TrapAt({-0.3f, -1.0f}, {0.3f, 0.3f}, true);
    Tick(2);

    EXPECT_FALSE(r.leftLeg->hingeJoint2D) << "the left leg tore off";
    EXPECT_TRUE(r.rightLeg->hingeJoint2D);
    EXPECT_TRUE(r.arm->hingeJoint2D);
    EXPECT_TRUE(level->isLose);
    EXPECT_TRUE(r.stickman->isCallLose);
    EXPECT_EQ(Plays(kTrapClip), 1);
    // The missing Trap component is reported as an error, but the hit counts all the same: the leg
    // is torn and the level lost.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Please Add Trap(Script)"));
}

TEST_F(BodyPartTest, TrapVoicePlaysOnceWhenSeveralPartsTouch) {
    TestRagdoll r = Ragdoll();
    // One metre wide, the box reaches both legs. Each one tears, but the clip plays once, because
    // the flag that guards it is on the stickman they share.
    TrapAt({0.0f, -1.0f}, {1.0f, 0.3f}, false);
    Tick(2);
    EXPECT_FALSE(r.leftLeg->hingeJoint2D);
    EXPECT_FALSE(r.rightLeg->hingeJoint2D);
    EXPECT_EQ(Plays(kTrapClip), 1);
    EXPECT_TRUE(r.stickman->isPlayingSoundTrap);
}

TEST_F(BodyPartTest, TrapCollisionLosesWithoutTheLoseFace) {
    TestRagdoll r = Ragdoll();
    TrapAt({-0.3f, -1.0f}, {0.3f, 0.3f}, false);
    Tick(2);
    EXPECT_FALSE(r.leftLeg->hingeJoint2D);
    EXPECT_TRUE(level->isLose);
    // A solid trap loses the level just as a trigger does, but isCallLose is set only by the
    // trigger.
    EXPECT_FALSE(r.stickman->isCallLose);
}

TEST_F(BodyPartTest, TrapTriggerAfterTheWinChangesNothing) {
    TestRagdoll r = Ragdoll();
    // The win is set before the trap appears, so the contact itself comes too late to tear, to
    // lose or to sound.
    level->isWin = true;
    TrapAt({-0.3f, -1.0f}, {0.3f, 0.3f}, true);
    Tick(2);
    EXPECT_TRUE(r.leftLeg->hingeJoint2D);
    EXPECT_FALSE(level->isLose);
    EXPECT_FALSE(r.stickman->isCallLose);
    EXPECT_EQ(Plays(kTrapClip), 0);
}

// One zone and what entering it should do: expectLose is compared with the level's isLose and
// expectLoseFace with the stickman's isCallLose.
struct ZoneCase {
    const char* name;
    const char* tag;
    bool isTrigger;
    bool isWonAlready;
    bool expectLose;
    bool expectLoseFace;
};

class LosingZoneTest : public BodyPartTest, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(LosingZoneTest, Entering) {
    const ZoneCase& c = GetParam();
    TestRagdoll r = Ragdoll();
    level->isWin = c.isWonAlready;
    // Two metres wide, the zone is entered by both legs in one go, so a repeated report must not
    // change the result.
    StaticBox("Zone", c.tag, {0.0f, -1.0f}, {2.0f, 0.3f}, c.isTrigger);
    Tick(2);
    EXPECT_EQ(level->isLose, c.expectLose);
    EXPECT_EQ(r.stickman->isCallLose, c.expectLoseFace);
    EXPECT_TRUE(r.leftLeg->hingeJoint2D) << "only traps tear joints";
}

// Only the BoxLose trigger sets isCallLose; water and a solid BoxLose lose without it. After a win
// neither trigger changes anything.
INSTANTIATE_TEST_SUITE_P(
    BodyPart, LosingZoneTest,
    ::testing::Values(ZoneCase{"WaterTrigger", "BoxWater", true, false, true, false},
                      ZoneCase{"LoseTrigger", "BoxLose", true, false, true, true},
                      ZoneCase{"LoseCollision", "BoxLose", false, false, true, false},
                      ZoneCase{"WaterAfterWin", "BoxWater", true, true, false, false},
                      ZoneCase{"LoseAfterWin", "BoxLose", true, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the ground --------------------------------------------------------------------------

class GroundTest : public RagdollTest {
protected:
    // Separate parts fall onto a ground whose top is at y = -1.5: the legs (bottoms at -1.2)
    // land first, together, the body (bottom at -0.2) a quarter second later.
    GroundTest() {
        StaticBox("Ground", "BoxDetect", {0.0f, -2.0f}, {20.0f, 1.0f}, false);
        // Without joints each part falls by itself, so its landing time depends only on its own
        // height.
        r = BuildRagdoll({.hasJoints = false});
        r.arm->rb->SetPosition({5.0f, 30.0f});  // out of the way until a test drops it
        // Without gravity the arm stays up there, so its landing cannot disturb the count of
        // puffs.
        r.arm->rb->SetGravityScale(0.0f);
        UseInLevel(r);
        Tick();
    }
    // Puffs are particle systems below the parts, so counting them over every listed part gives
    // the number made so far, as long as none has been removed.
    int Puffs() const {
        std::vector<engine::ParticleSystem*> systems;
        for (BodyPart* part : r.stickman->listBodyPart)
            part->GetGameObject().GetComponentsInChildren(systems, true);
        return static_cast<int>(systems.size());
    }
    // Returns the time the part took to land. On a timeout it returns without failing, so callers
    // have to check isGrounded themselves.
    float TickUntilGrounded(BodyPart* part, float limit) {
        float t = 0.0f;
        while (!part->isGrounded && t < limit) {
            Tick();
            t += kFrame;
        }
        return t;
    }
    TestRagdoll r;
};

TEST_F(GroundTest, LandingPuffsOnceWithinTheCooldownButGroundsEveryPart) {
    // The legs land after about 0.25 s, and that is when the cooldown of 1.5 s begins.
    float landed = TickUntilGrounded(r.leftLeg, 2.0f);
    ASSERT_TRUE(r.leftLeg->isGrounded);
    EXPECT_TRUE(r.rightLeg->isGrounded);
    EXPECT_EQ(Puffs(), 1);
    EXPECT_TRUE(r.stickman->isPlayingSmokeDetect);
    EXPECT_EQ(Plays(kDetectClip), 1);

    TickUntilGrounded(r.body, 2.0f);
    EXPECT_TRUE(r.body->isGrounded);
    EXPECT_EQ(Puffs(), 1) << "the body landed within 1.5 s of the puff";

    // The body landed about 0.51 s after the start, 0.27 s after the puff. Waiting 1.5 - 0.25 +
    // 0.05 = 1.3 s more makes about 1.57 s since the puff, just past the cooldown.
    TickSeconds(1.5f - landed + 0.05f);
    EXPECT_FALSE(r.stickman->isPlayingSmokeDetect);
    // The arm is set down close above the ground and given its weight back, which makes a fresh
    // landing after the cooldown.
    r.arm->rb->SetPosition({5.0f, -1.2f});
    r.arm->rb->SetGravityScale(1.0f);
    TickUntilGrounded(r.arm, 1.0f);
    EXPECT_EQ(Puffs(), 2);
}

TEST_F(GroundTest, PuffSitsUnderThePartAtTheContact) {
    TickUntilGrounded(r.leftLeg, 2.0f);
    std::vector<engine::ParticleSystem*> systems;
    // Both legs land together and either may be the one that puffs, so both are searched and
    // exactly one system is expected.
    for (BodyPart* leg : {r.leftLeg, r.rightLeg})
        leg->GetGameObject().GetComponentsInChildren(systems, true);
    ASSERT_EQ(systems.size(), 1u);
    EXPECT_NEAR(systems[0]->GetTransform().Position().y, -1.5f, 0.05f);
    EXPECT_TRUE(systems[0]->IsPlaying());
}

TEST_F(GroundTest, PartsThatIgnoreSmokeStillGround) {
    // Both legs have to be told, or the other one would puff for the pair.
    r.leftLeg->ignoreEffectSmoke = true;
    r.rightLeg->ignoreEffectSmoke = true;
    TickUntilGrounded(r.leftLeg, 2.0f);
    EXPECT_TRUE(r.rightLeg->isGrounded);
    EXPECT_EQ(Puffs(), 0);
    // A part that ignores smoke must not start the cooldown either, as that would hold back the
    // puff of a part that does smoke.
    EXPECT_FALSE(r.stickman->isPlayingSmokeDetect);
}

TEST_F(GroundTest, LeavingTheGroundClearsIt) {
    TickUntilGrounded(r.leftLeg, 2.0f);
    // Lifted well clear of the ground; the contact then has to end, for this leg only.
    r.leftLeg->rb->SetPosition({-0.3f, 3.0f});
    Tick(2);
    EXPECT_FALSE(r.leftLeg->isGrounded);
    EXPECT_TRUE(r.rightLeg->isGrounded);
}

// --- torn joints -------------------------------------------------------------------------

TEST_F(BodyPartTest, TornJointFlashesTheRedBone) {
    TestRagdoll r = Ragdoll({.hasRedBones = true});
    engine::SpriteRenderer* bone = r.leftLeg->redBone;
    // A break force of 0 tears the joint even though it carries hardly any load, and without a
    // trap, so what follows is the look of a torn joint alone.
    r.leftLeg->SetBreakForce(0.0f);
    Tick();
    ASSERT_FALSE(r.leftLeg->hingeJoint2D);
    EXPECT_TRUE(bone->GetGameObject().ActiveSelf());
    // The bone starts out fully transparent and fades in, so switching it on causes no sudden
    // flash.
    EXPECT_EQ(bone->GetColor(), engine::kWhite.WithAlpha(0.0f));

    // After 0.2 s the picture has given way to the bone; by 0.55 s they have changed back and the
    // bone is off again.
    TickSeconds(0.2f);
    EXPECT_NEAR(r.leftLeg->spriteRenderer->GetAlpha(), 0.0f, 1e-4f);
    EXPECT_GT(bone->GetAlpha(), 0.5f);
    TickSeconds(0.35f);
    EXPECT_NEAR(r.leftLeg->spriteRenderer->GetAlpha(), 1.0f, 1e-4f);
    EXPECT_FALSE(bone->GetGameObject().ActiveSelf());
    EXPECT_FALSE(r.rightLeg->redBone->GetGameObject().ActiveSelf());
}

// A trap hit reads as a loss on the ragdoll at once and for good: every part shows its red bone,
// throbbing but never gone, and the trap's own effect (none, a burn, a shock) is drawn over the
// body — also when the ragdoll then lies in the goal, where nothing else would tell the loss.
class TrapHitLookTest : public BodyPartTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TrapHitLookTest, EveryRedBoneAndTheTrapsEffectShowUntilTheReload) {
    const std::string effectPath = GetParam();
    TestRagdoll r = Ragdoll({.hasRedBones = true});
    // The box touches the left leg only, yet the red bones of all four parts are expected below.
    engine::GameObject* saw = StaticBox("Saw", "Trap", {-0.3f, -1.0f}, {0.3f, 0.3f}, true);
    saw->AddComponent<Trap>()->hitEffect = engine::AssetPath{effectPath};
    Tick();
    ASSERT_TRUE(level->isLose);
    engine::GameObject* effect = nullptr;
    // The effect is drawn by a child of the body, found by its name; with an empty path no such
    // child may be made.
    for (engine::GameObject* child : r.body->GetGameObject().Children())
        if (child->Name() == "TrapHitEffect") effect = child;
    if (effectPath.empty()) {
        EXPECT_EQ(effect, nullptr);
    } else {
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->GetComponent<engine::SpriteRenderer>()->SpritePath(), effectPath);
    }
    // Long past the flash a torn joint shows alone, and with the body resting in the goal.
    r.body->isTriggerBoxWin = r.leftLeg->isTriggerBoxWin = r.rightLeg->isTriggerBoxWin = true;
    // The twelve steps cover 1.2 s, more than twice the time a single torn joint needs to look
    // whole again.
    for (int step = 0; step < 12; ++step) {
        TickSeconds(0.1f);
        for (BodyPart* part : {r.body, r.leftLeg, r.rightLeg, r.arm}) {
            SCOPED_TRACE(part->GetGameObject().Name() + " at step " + std::to_string(step));
            EXPECT_TRUE(part->redBone->GetGameObject().ActiveSelf());
            // The throbbing may dim the bone, but not below half.
            EXPECT_GE(part->redBone->GetAlpha(), 0.5f);
            EXPECT_NEAR(part->spriteRenderer->GetAlpha(), 0.0f, 1e-4f);
        }
    }
    // All the win triggers of body and legs were set above, and the loss must still stand.
    EXPECT_FALSE(level->isWin);
}

// The empty path is the trap without an effect of its own.
INSTANTIATE_TEST_SUITE_P(Effects, TrapHitLookTest,
                         ::testing::Values("", "Ragdoll/Sprites/burn", "Ragdoll/Sprites/shock"));

TEST_F(BodyPartTest, HideFadesThePartAndItsPicturedChildren) {
    TestRagdoll r = Ragdoll();
    // The hat has a picture but is no body part, so it fades only if Hide also looks through the
    // part's children.
    engine::GameObject* hat = scene.CreateObject("Hat", &r.body->GetGameObject());
    auto* hatSprite = hat->AddComponent<engine::SpriteRenderer>();
    Tick();
    r.body->Hide();
    // Looked at in mid-fade, so that a picture that vanishes at once would fail; after 0.25 s in
    // all the fade must be over.
    TickSeconds(0.1f);
    EXPECT_GT(hatSprite->GetAlpha(), 0.0f);
    EXPECT_LT(hatSprite->GetAlpha(), 1.0f);
    TickSeconds(0.15f);
    EXPECT_FALSE(r.body->GetGameObject().ActiveSelf());
    // ActiveSelf is the hat's own switch, so the child must itself be turned off and not merely be
    // hidden through its parent.
    EXPECT_FALSE(hat->ActiveSelf());
    EXPECT_EQ(r.body->spriteRenderer->GetAlpha(), 0.0f);
}

}  // namespace
}  // namespace ragdolltest
