// The shipped ragdoll and effect prefabs: they load cleanly, wire every field, and a swipe flings
// the ragdoll in an arc of a few metres that lands and settles.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/SkeletonData.h"
#include "engine/assets/Prefab.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scenerender/ParticleSystem.h"
#include "engine/scenerender/SkeletonAnimation.h"
#include "gameplay/BodyPart.h"
#include "gameplay/EffectAction.h"
#include "gameplay/Level.h"
#include "gameplay/Stickman.h"
#include "gameplay/SwipeController.h"
#include "tests/ragdoll/RagdollFixture.h"

namespace ragdolltest {
namespace {

using engine::Vec2;

struct PrefabCase {
    const char* path;
    bool isMale;
};

class RagdollPrefabTest : public RagdollTest, public ::testing::WithParamInterface<PrefabCase> {};

// Checks a prefab as shipped rather than the fixture's small ragdoll, so a field left empty in the
// data shows up here instead of during play.
TEST_P(RagdollPrefabTest, LoadsCleanlyWithEveryFieldWired) {
    // Opened before the prefab is loaded, so messages from loading, creating and the first frame
    // are all counted.
    engine::LogCapture log;
    engine::GameObject* root =
        engine::Prefab::Instantiate(engine::Prefab::Load(GetParam().path), scene);
    // This and the other ASSERT checks stop the test, because the lines after them use the
    // pointers.
    ASSERT_NE(root, nullptr);
    Tick();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);

    auto* man = root->GetComponent<Stickman>();
    ASSERT_NE(man, nullptr);
    EXPECT_EQ(man->isMale, GetParam().isMale);
    ASSERT_TRUE(man->body && man->leftLeg && man->rightLeg && man->head);
    EXPECT_EQ(man->listBodyPart.size(), 10u);
    for (BodyPart* part : man->listBodyPart) {
        ASSERT_NE(part, nullptr);
        EXPECT_TRUE(part->GetGameObject().CompareTag("Player")) << part->GetGameObject().Name();
        EXPECT_NE(part->rb, nullptr);
        EXPECT_NE(part->GetGameObject().GetComponent<engine::Collider2D>(), nullptr);
        EXPECT_EQ(part->Owner(), man);
        // The body is the part the others hang from, so it needs no hinge. The other nine must
        // each have one.
        if (part != man->body) {
            EXPECT_TRUE(part->hingeJoint2D) << part->GetGameObject().Name();
        }
    }
    for (const auto* names :
         {&man->randomHeadAnim, &man->randomHeadAnimDetect, &man->randomHeadAnimLose}) {
        ASSERT_FALSE(names->empty());
        // The animations are chosen by name at run time, so each name in the three lists must
        // exist in the head's skeleton.
        for (const std::string& name : *names)
            EXPECT_NE(man->head->Data()->FindAnimation(name), nullptr) << name;
    }
    EXPECT_NE(man->head->Data()->FindSlot("hat"), -1) << "the store dresses this slot";
    ASSERT_NE(man->itemFlyRoot, nullptr);
    // The holder for flying items is present but off until ActiveFlyItem is called.
    EXPECT_FALSE(man->itemFlyRoot->GetGameObject().ActiveSelf());
    EXPECT_TRUE(man->rightArm);
    // The smoke is stored as a path and not as an object, so a wrong path would not show until a
    // part lands; loading it here checks it earlier.
    EXPECT_NE(engine::Prefab::Load(man->fxSmokeTemplate.path), nullptr);
}

// Dropping the first 8 characters removes "Ragdoll/", which leaves "Stickman" and
// "StickmanFemale". A slash is not allowed in a test's name.
INSTANTIATE_TEST_SUITE_P(Ragdoll, RagdollPrefabTest,
                         ::testing::Values(PrefabCase{"Ragdoll/Stickman", true},
                                           PrefabCase{"Ragdoll/StickmanFemale", false}),
                         [](const auto& info) { return std::string(info.param.path).substr(8); });

TEST_F(RagdollTest, FlyItemHolderJoinsTheHandWhereverTheRagdollWent) {
    engine::GameObject* root =
        engine::Prefab::Instantiate(engine::Prefab::Load("Ragdoll/Stickman"), scene);
    auto* man = root->GetComponent<Stickman>();
    TickSeconds(1.0f);  // a free fall of about five metres
    // The holder is off during the fall and so stays out of step with the moving hand. Switching
    // it on has to bring it to where the hand is now, not where it was when the prefab was
    // created.
    man->ActiveFlyItem();
    Tick(2);
    auto* holder = man->itemFlyRoot->GetGameObject().GetComponent<engine::HingeJoint2D>();
    ASSERT_TRUE(holder->IsConnected());
    // The hinge's anchor on the connected side, turned into world space, gives the hand's true
    // place after the fall. The holder must be within 0.02 of it two frames later.
    Vec2 hand = holder->ConnectedBody()->GetTransform().TransformPoint(holder->ConnectedAnchor());
    EXPECT_LT(Vec2::Distance(man->itemFlyRoot->Position(), hand), 0.02f);
    // The right arm's hinge has its limits switched off along with the item, so it can turn
    // freely.
    EXPECT_FALSE(man->rightArm->UseLimits());
}

TEST_F(RagdollTest, EffectPrefabsLoad) {
    engine::LogCapture log;
    for (const char* path : {"Effects/Smoke", "Effects/Jump"}) {
        engine::GameObject* effect = engine::Prefab::Instantiate(engine::Prefab::Load(path), scene);
        ASSERT_NE(effect, nullptr) << path;
        EXPECT_NE(effect->GetComponent<engine::ParticleSystem>(), nullptr) << path;
    }
    engine::GameObject* marker =
        engine::Prefab::Instantiate(engine::Prefab::Load("Effects/EffectAction"), scene);
    ASSERT_NE(marker, nullptr);
    auto* action = marker->GetComponent<EffectAction>();
    ASSERT_TRUE(action && action->circles && action->slash);
    // Checked before the first frame, so it is the prefab's own setting that keeps the slash
    // hidden.
    EXPECT_FALSE(action->slash->ActiveSelf());
    Tick();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// A swipe from rest on flat ground, as the swipe controller makes it.
class FlingTest : public RagdollTest {
protected:
    FlingTest() {
        // The ground's top is at y = 0, and its width of 60 leaves 30 to each side, far more than
        // the longest allowed flight of 8.
        StaticBox("Ground", "BoxDetect", {0.0f, -0.5f}, {60.0f, 1.0f}, false);
        engine::GameObject* root =
            engine::Prefab::Instantiate(engine::Prefab::Load("Ragdoll/Stickman"), scene);
        root->GetTransform().SetPosition(Vec2{0.0f, 1.0f});
        man = root->GetComponent<Stickman>();
        level->stickman = man;
        // Lets the ragdoll drop from its starting height and come to rest, so that heights and
        // distances are measured from a standing start.
        TickSeconds(1.5f);
    }
    // What a swipe did, measured on the body for distance, height and lean, and over the listed
    // parts for speed and gaps. The distance is signed: a flight to the left is negative.
    struct Flight {
        float distance = 0.0f;
        float apex = 0.0f;         // highest point of the body above where it started
        float peakStretch = 0.0f;  // widest gap at a joint (hard landings open one briefly)
        float restStretch = 0.0f;  // widest gap at the end
        float restSpeed = 0.0f;    // fastest part 5 s after the swipe
        float restLean = 0.0f;     // body rotation then, degrees
    };
    // Plays a swipe in the order of a real one: gravity is halved for 0.2 s while the finger would
    // be dragging, then the impulse is given and full gravity returns. The motion is then followed
    // for 5 s.
    Flight Swipe(Vec2 drag) {
        Flight f;
        // Taken before gravity is changed, so any shift during the drag counts towards the flight.
        Vec2 start = man->body->rb->Position();
        SwipeController rules;
        man->ChangeGravity(0.5f);
        TickSeconds(0.2f);
        // The drag gives the direction, and the controller's own rule turns its size into the
        // strength. The tests thus follow the rule in use and not a copied number.
        man->Move(SwipeController::NormalizeToLength(drag, rules.StrengthFor(drag)));
        man->ChangeGravity(1.0f);
        for (float t = 0.0f; t < 5.0f; t += kFrame) {
            Tick();
            f.apex = std::max(f.apex, man->body->rb->Position().y - start.y);
            // Sampled every frame because a gap opened by a hard landing closes again and would be
            // missed at the end.
            f.peakStretch = std::max(f.peakStretch, Stretch());
        }
        f.restStretch = Stretch();
        f.distance = man->body->rb->Position().x - start.x;
        for (BodyPart* part : man->listBodyPart)
            f.restSpeed = std::max(f.restSpeed, part->rb->Velocity().Length());
        f.restLean = std::abs(man->body->rb->Rotation());
        return f;
    }
    // For a joint that holds, both anchors are the same point in world space, so their distance is
    // the gap. The widest gap over the listed parts is returned, or 0 if no joint is connected.
    float Stretch() const {
        float widest = 0.0f;
        for (BodyPart* part : man->listBodyPart) {
            engine::HingeJoint2D* joint = part->hingeJoint2D.Get();
            // Passes over the body, which needs no hinge, and joints that are torn or unconnected;
            // the result speaks for the remaining joints.
            if (!joint || !joint->ConnectedBody()) continue;
            Vec2 a = part->GetTransform().TransformPoint(joint->Anchor());
            Vec2 b =
                joint->ConnectedBody()->GetTransform().TransformPoint(joint->ConnectedAnchor());
            widest = std::max(widest, Vec2::Distance(a, b));
        }
        return widest;
    }
    Stickman* man = nullptr;
};

TEST_F(FlingTest, UpwardSwipeJumpsAnArcOfAFewMetresAndSettles) {
    // A drag three times as high as it is wide must give a real jump. The bounds are wide ranges,
    // so small changes in tuning pass while a weak hop or a launch out of the level does not.
    Flight f = Swipe({1.0f, 3.0f});
    EXPECT_GT(f.distance, 3.0f);
    EXPECT_LT(f.distance, 8.0f);
    EXPECT_GT(f.apex, 1.5f);
    EXPECT_LT(f.apex, 4.5f);
    EXPECT_LT(f.peakStretch, 0.2f) << "joints hold together";
    // Far tighter than the 0.2 allowed in flight: once at rest, the joints must have closed again.
    EXPECT_LT(f.restStretch, 0.01f);
    EXPECT_LT(f.restSpeed, 0.25f) << "settled";
    EXPECT_LT(f.restLean, 60.0f) << "the body does not end upside down";
    EXPECT_TRUE(man->IsGrounded());
}

TEST_F(FlingTest, PlainSwipeScootsAMetreOrTwo) {
    // A mostly sideways drag to the left, so the distance is negative and lies between -4 and -1.
    // The body must also stay less than 1 above its start, which sets this apart from a jump.
    Flight f = Swipe({-3.0f, 1.0f});
    EXPECT_LT(f.distance, -1.0f);
    EXPECT_GT(f.distance, -4.0f);
    EXPECT_LT(f.apex, 1.0f);
    EXPECT_LT(f.restSpeed, 0.25f) << "settled";
}

}  // namespace
}  // namespace ragdolltest
