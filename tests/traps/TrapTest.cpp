// The hit look of a trap and the flame that flares when the ragdoll comes near.

#include <gtest/gtest.h>

#include "engine/anim/TrackEntry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scenerender/SkeletonAnimation.h"
#include "gameplay/Trap.h"
#include "gameplay/TrapFire75.h"
#include "tests/traps/TrapsTestSupport.h"

using namespace engine;
using trapstest::TrapsTest;

namespace {

// Which of the trap's two look fields are filled in, and which objects should be on after a hit.
// With only one field filled the trap must leave things as they were, which here means before on
// and after off.
struct LookCase {
    const char* name;
    bool hasBefore;
    bool hasAfter;
    bool isBeforeShownAfterHit;
    bool isAfterShownAfterHit;
};

class TrapLookTest : public TrapsTest, public ::testing::WithParamInterface<LookCase> {};

}  // namespace

TEST_P(TrapLookTest, TheAfterLookReplacesTheBeforeLookOnlyWhenBothAreSet) {
    const LookCase& c = GetParam();
    GameObject* root = scene.CreateObject("Spikes");
    auto* trap = root->AddComponent<Trap>();
    GameObject* before = scene.CreateObject("Before", root);
    GameObject* after = scene.CreateObject("After", root);
    // Starts off, so that the after look showing can only come from the hit.
    after->SetActive(false);
    // Both objects exist in each case and just the fields vary. An object that was not assigned
    // must therefore keep its state, even though it is a child of the trap.
    if (c.hasBefore) trap->trapBefore = before;
    if (c.hasAfter) trap->trapAfter = after;
    scene.Tick(trapstest::kFrame);

    // The second hit shows that the swap goes one way: a toggle would bring the before look back.
    for (int hit = 0; hit < 2; ++hit) {
        trap->Detection({0.5f, 0.5f});
        EXPECT_EQ(before->ActiveSelf(), c.isBeforeShownAfterHit) << "hit " << hit;
        EXPECT_EQ(after->ActiveSelf(), c.isAfterShownAfterHit) << "hit " << hit;
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, TrapLookTest,
                         ::testing::Values(LookCase{"Both", true, true, false, true},
                                           LookCase{"OnlyBefore", true, false, true, false},
                                           LookCase{"OnlyAfter", false, true, true, false},
                                           LookCase{"Neither", false, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrapsTest, TheImpactPlaysAtTheFirstHitAndASecondHitOnlyMovesIt) {
    GameObject* root = scene.CreateObject("Spikes");
    auto* trap = root->AddComponent<Trap>();
    GameObject* impactObject = scene.CreateObject("Impact", root);
    // Switched off first, so the first hit has to switch the effect on as well as move it.
    impactObject->SetActive(false);
    auto* impact = impactObject->AddComponent<SkeletonAnimation>(SkeletonAnimationDef{
        .skeletonDataAsset = {"Traps/Skeletons/Impact"}, .animationName = "hit"});
    trap->impactEffect = impact;
    scene.Tick(trapstest::kFrame);

    trap->Detection({1.0f, 2.0f});
    ASSERT_TRUE(impactObject->ActiveSelf());
    // Compares the world position, since the point handed to Detection is where the effect should
    // appear in the scene.
    EXPECT_EQ(impactObject->GetTransform().Position().xy(), (Vec2{1.0f, 2.0f}));
    auto first = impact->GetCurrent(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->AnimationName(), "hit");

    // Lets the animation get 0.2 s along, so that a restart by the second hit would be visible in
    // its track time.
    RunFor(0.2);
    trap->Detection({-3.0f, 0.5f});
    EXPECT_EQ(impactObject->GetTransform().Position().xy(), (Vec2{-3.0f, 0.5f}));
    // The same entry means the animation was not set again, and its time being past 0.15 s means
    // it was not rewound. The shared pointer keeps the first entry alive, so a new one cannot
    // reuse its address and pass for it.
    EXPECT_EQ(impact->GetCurrent(0), first);
    EXPECT_GT(first->TrackTime(), 0.15f);
}

namespace {

// The fire trap with a tagged body parked out of reach. Tests move the body in and out with Step
// and read the result from the trap's flag and from track 0.
class TrapFire75Test : public TrapsTest {
protected:
    void SetUp() override {
        TrapsTest::SetUp();
        GameObject* root = Place("Traps/TrapFire75");
        ASSERT_NE(root, nullptr);
        fire = root->GetComponent<TrapFire75>();
        walker = MakeWalker("Player");
        scene.Tick(trapstest::kFrame);
    }

    // A small body without gravity, so it stays where a test puts it. The tag also serves as the
    // object's name.
    Rigidbody2D* MakeWalker(const char* tag) {
        GameObject* object = scene.CreateObject(tag);
        object->SetTag(tag);
        object->GetTransform().SetPosition(Vec2{kAway, 0.0f});
        auto* body = object->AddComponent<Rigidbody2D>(Rigidbody2DDef{.gravityScale = 0.0f});
        object->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {0.3f, 0.3f}});
        return body;
    }
    // Sets the body down at height 1 and runs six frames, which gives physics time to report the
    // overlap or its end.
    void Step(Rigidbody2D* body, float x) {
        body->SetPosition({x, 1.0f});
        RunFor(0.1);
    }
    std::shared_ptr<TrackEntry> Current() { return fire->anim->GetCurrent(0); }

    // An x outside the trap's reach; moving here and back counts as leaving and entering again.
    static constexpr float kAway = 10.0f;
    TrapFire75* fire = nullptr;
    Rigidbody2D* walker = nullptr;
};

}  // namespace

// The three steps take 0.3 s together, so the second entry falls within the first flame. The next
// test finds a flame over after 1.1 s.
TEST_F(TrapFire75Test, WalkingThroughTwiceDuringOneFlameDoesNotRestartIt) {
    Step(walker, 0.0f);
    ASSERT_TRUE(fire->isShowing);
    auto flame = Current();
    ASSERT_NE(flame, nullptr);
    EXPECT_EQ(flame->AnimationName(), "fire-on");

    Step(walker, kAway);
    Step(walker, 0.0f);
    EXPECT_EQ(Current(), flame);
    EXPECT_TRUE(fire->isShowing);
}

TEST_F(TrapFire75Test, AfterTheFlameEndsItCanFlareAgain) {
    Step(walker, 0.0f);
    auto flame = Current();
    // The body stays at x = 0 the whole time: the flame ends by itself, without waiting for the
    // player to leave.
    RunFor(1.0);
    EXPECT_FALSE(fire->isShowing);
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->AnimationName(), "fire-off");

    Step(walker, kAway);
    Step(walker, 0.0f);
    EXPECT_TRUE(fire->isShowing);
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->AnimationName(), "fire-on");
    // A new entry and not the old one, so the flame was really played again.
    EXPECT_NE(Current(), flame);
}

TEST_F(TrapFire75Test, OnlyThePlayerSetsItOff) {
    // Built and moved just like the player's body, so the tag is the one thing that can make the
    // difference.
    Rigidbody2D* crate = MakeWalker("Untagged");
    Step(crate, 0.0f);
    EXPECT_FALSE(fire->isShowing);
}
