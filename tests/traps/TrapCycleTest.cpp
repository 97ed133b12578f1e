// The timed cycles of the trap animators, walked on the virtual clock from the trap's first frame.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/TrackEntry.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scenerender/SkeletonAnimation.h"
#include "gameplay/TrapDoorSpecialLevel1.h"
#include "gameplay/TrapElectric.h"
#include "gameplay/TrapIce135.h"
#include "tests/traps/TrapsTestSupport.h"

using namespace engine;
using trapstest::TrapsTest;

namespace {

// The state expected at one moment. Rows of a case must be in rising order of time, because the
// clock runs forward only and RunUntil returns at once for a time already reached.
struct CycleRow {
    double at;              // seconds after the trap's first frame
    const char* animation;  // on track 0; nullptr: hidden, or nothing played yet
    bool isLethal;          // the lethal object is on
};

// One trap with its samples. Where a switch is pinned down, the rows sit on either side of it,
// such as 2.9 and 3.1 for a switch at 3 s, so that stopping a frame late cannot change the
// outcome.
struct CycleCase {
    const char* name;
    const char* prefab;
    const char* lethalPath;  // below the trap's root
    float delayStart;        // TrapElectric only
    std::vector<CycleRow> rows;
};

class TrapCycleTest : public TrapsTest, public ::testing::WithParamInterface<CycleCase> {};

}  // namespace

TEST_P(TrapCycleTest, FollowsItsCycle) {
    const CycleCase& c = GetParam();
    GameObject* root = Place(c.prefab);
    ASSERT_NE(root, nullptr);
    // Written after placing but before the first tick, so the value is there when the trap starts
    // counting. Prefabs without a TrapElectric ignore the field.
    if (auto* electric = root->GetComponent<TrapElectric>()) electric->delayStart = c.delayStart;
    GameObject* animObject = root->FindByPath("Anim");
    GameObject* lethal = root->FindByPath(c.lethalPath);
    ASSERT_NE(animObject, nullptr);
    ASSERT_NE(lethal, nullptr);
    auto* anim = animObject->GetComponent<SkeletonAnimation>();
    // One tick gives the trap its first frame. The clock is read after it, so the row times count
    // from that frame and not from the creation of the scene.
    scene.Tick(trapstest::kFrame);
    const double start = Now();

    for (const CycleRow& row : c.rows) {
        // Stops on the first tick at or past the row's time, so a sample can be up to one frame
        // late.
        RunUntil(start + row.at);
        SCOPED_TRACE(testing::Message() << c.name << " at " << row.at << " s");
        // Asks the hierarchy and not the object's own flag: the geyser's "Anim/Jet" hangs below
        // "Anim", so hiding "Anim" also makes the jet harmless.
        EXPECT_EQ(lethal->ActiveInHierarchy(), row.isLethal);
        if (!row.animation) {
            // Two situations count as no animation: the object is switched off, as the geyser is
            // between eruptions, or it is on with an empty track 0, as allowed for the electric
            // trap before its first shock. The checks further down need a current entry, hence the
            // continue.
            EXPECT_TRUE(!animObject->ActiveSelf() || !anim->GetCurrent(0));
            continue;
        }
        ASSERT_TRUE(animObject->ActiveInHierarchy());
        auto current = anim->GetCurrent(0);
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->AnimationName(), row.animation);
    }
}

// The cases differ in what the pause means. Fire119 and Electric switch their lethal object off,
// while Fire and Dragon keep theirs on during "fire-off". Electric shocks for 3 s out of every 6:
// with a delay of 1.5 s it is on from 1.5 to 4.5 and again from 7.5, and without a delay from 0 to
// 3 and again from 6.
INSTANTIATE_TEST_SUITE_P(
    Animators, TrapCycleTest,
    ::testing::Values(
        // Lethal for 3 s of every 7: touching it between seconds 3 and 7 is harmless.
        CycleCase{"Fire119",
                  "Traps/TrapFire119",
                  "BoxFire",
                  0.0f,
                  {{0.5, "fire-on", true},
                   {2.9, "fire-on", true},
                   {3.1, "fire-off", false},
                   {5.0, "fire-off", false},
                   {6.9, "fire-off", false},
                   {7.1, "fire-on", true},
                   {10.1, "fire-off", false}}},
        // delayStart 1.5: shocks start at 1.5 s and 7.5 s.
        CycleCase{"Electric",
                  "Traps/TrapElectric",
                  "BoxElectric",
                  1.5f,
                  {{1.4, nullptr, false},
                   {1.6, "animation", true},
                   {4.4, "animation", true},
                   {4.6, "empty", false},
                   {7.4, "empty", false},
                   {7.6, "animation", true}}},
        CycleCase{"ElectricAtOnce",
                  "Traps/TrapElectric",
                  "BoxElectric",
                  0.0f,
                  {{0.1, "animation", true}, {3.1, "empty", false}, {6.1, "animation", true}}},
        CycleCase{"Fire",
                  "Traps/TrapFire",
                  "Flame",
                  0.0f,
                  {{0.2, "fire-on", true},
                   {1.5, "fire-off", true},
                   {7.1, "fire-off", true},
                   {7.3, "fire-on", true}}},
        CycleCase{"Dragon",
                  "Traps/TrapDragon",
                  "Head",
                  0.0f,
                  {{0.2, "fire-on", true},
                   {2.0, "fire-off", true},
                   {7.1, "fire-off", true},
                   {7.3, "fire-on", true}}},
        // The geyser's object shows for one eruption and hides when it completes.
        CycleCase{"Water88",
                  "Traps/TrapWater88",
                  "Anim/Jet",
                  0.0f,
                  {{0.2, "water-1", true},
                   {2.0, nullptr, false},
                   {7.2, nullptr, false},
                   {7.4, "water-1", true},
                   {9.3, nullptr, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

struct DelayedStartCase {
    const char* name;
    bool isDestroyed;  // else switched off
};

class ElectricDelayTest : public TrapsTest,
                          public ::testing::WithParamInterface<DelayedStartCase> {};

}  // namespace

// The trap goes away 0.5 s into a 1.5 s delay, and the run then continues to 2.5 s, a full second
// past the moment of the first shock. A start still pending after the trap is gone would show up
// in that second.
TEST_P(ElectricDelayTest, ATrapGoneBeforeItsFirstShockNeverShocks) {
    GameObject* root = Place("Traps/TrapElectric");
    ASSERT_NE(root, nullptr);
    root->GetComponent<TrapElectric>()->delayStart = 1.5f;
    // Held as a Ref because it is tested after the root may have been destroyed: the Ref then
    // tests false, where a raw pointer would dangle.
    Ref<GameObject> box = root->FindByPath("BoxElectric");
    RunFor(0.5);
    if (GetParam().isDestroyed) {
        scene.Destroy(root);
    } else {
        root->SetActive(false);
    }
    RunFor(2.0);
    if (GetParam().isDestroyed) {
        EXPECT_FALSE(box);
    } else {
        // Reads the box's own flag. Its root is inactive, so ActiveInHierarchy would be false even
        // if a late shock had switched the box on.
        EXPECT_FALSE(box->ActiveSelf());
    }
}

INSTANTIATE_TEST_SUITE_P(Gone, ElectricDelayTest,
                         ::testing::Values(DelayedStartCase{"Destroyed", true},
                                           DelayedStartCase{"SwitchedOff", false}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// Places the ice trap and gives it its first frame, so that the tests can speak in seconds of its
// cycle.
class TrapIce135Test : public TrapsTest {
protected:
    void SetUp() override {
        TrapsTest::SetUp();
        root = Place("Traps/TrapIce135");
        // A fatal failure in SetUp makes gtest skip the test body, so no body runs without the
        // prefab.
        ASSERT_NE(root, nullptr);
        trap = root->GetComponent<TrapIce135>();
        ice = root->FindByPath("Ice");
        scene.Tick(trapstest::kFrame);
        start = Now();
    }
    void RunToCycleTime(double at) { RunUntil(start + at); }

    GameObject* root = nullptr;
    TrapIce135* trap = nullptr;
    GameObject* ice = nullptr;
    // Clock time just after the trap's first frame; the zero point for RunToCycleTime.
    double start = 0.0;
};

}  // namespace

// The ice appears at 2 s, is put away at 4 s and appears again at 6 s. The samples at 1.9, 2.1,
// 4.1 and 6.05 lie close to those switches.
TEST_F(TrapIce135Test, DropsEveryFourSecondsAndShowsEachIceForTwo) {
    ASSERT_NE(trap->iceRb.Get(), nullptr);
    RunToCycleTime(1.9);
    EXPECT_FALSE(ice->ActiveSelf());

    RunToCycleTime(2.1);
    EXPECT_TRUE(ice->ActiveSelf());
    // The body is dynamic while the ice is out, so physics moves it, and kinematic while it is
    // hidden, so it does not go on falling unseen.
    EXPECT_TRUE(trap->iceRb->IsDynamic());
    RunToCycleTime(3.5);
    EXPECT_LT(ice->GetTransform().LocalPosition().y, -1.0f) << "the ice falls";

    RunToCycleTime(4.1);
    EXPECT_FALSE(ice->ActiveSelf());
    EXPECT_TRUE(trap->iceRb->IsKinematic());

    // Only about three frames after the second drop, so the new fall has hardly begun. Ice left
    // where the first drop ended would be lower than the -1 already passed at 3.5 s.
    RunToCycleTime(6.05);
    ASSERT_TRUE(ice->ActiveSelf());
    EXPECT_GT(ice->GetTransform().LocalPosition().y, -0.2f) << "each drop starts at the holder";
    EXPECT_NEAR(ice->GetTransform().LocalRotation(), 0.0f, 0.5f);
}

TEST_F(TrapIce135Test, NoNewIceDropsAfterAWin) {
    RunToCycleTime(3.0);
    // The win comes while a piece is out, between 2 s and 4 s. That piece is still put away on
    // schedule.
    level.isWin = true;
    RunToCycleTime(4.1);
    EXPECT_FALSE(ice->ActiveSelf());
    RunToCycleTime(9.0);
    EXPECT_FALSE(ice->ActiveSelf());
}

TEST_F(TrapsTest, TheDoorTogglesEveryTwoSecondsUntilTheLevelEnds) {
    GameObject* root = Place("Traps/TrapDoorSpecialLevel1");
    ASSERT_NE(root, nullptr);
    auto* door = root->GetComponent<TrapDoorSpecialLevel1>();
    GameObject* closed = root->FindByPath("DoorClose");
    GameObject* open = root->FindByPath("DoorOpen");
    scene.Tick(trapstest::kFrame);
    const double start = Now();

    struct Row {
        double at;
        bool isOpen;
    };
    // The door starts closed and flips at 2, 4 and 6 s, so samples taken 0.1 s after each of those
    // moments alternate.
    for (const Row row : {Row{0.1, false}, Row{2.1, true}, Row{4.1, false}, Row{6.1, true}}) {
        RunUntil(start + row.at);
        EXPECT_EQ(door->isOpen, row.isOpen) << row.at;
        EXPECT_EQ(open->ActiveSelf(), row.isOpen) << row.at;
        // The two door objects are kept opposite to each other: at each sample one is on and the
        // other is off.
        EXPECT_EQ(closed->ActiveSelf(), !row.isOpen) << row.at;
    }
    level.isLose = true;
    RunUntil(start + 12.1);
    EXPECT_EQ(door->isOpen, false) << "one toggle was already waiting, then it stopped";
}
