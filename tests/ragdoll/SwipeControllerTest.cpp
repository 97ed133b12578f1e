// The swipe gesture through the real pointer state: strength rules, gravity while held, the
// markers and the jump voice, and touches the ragdoll must never see.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scenerender/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "gameplay/BodyPart.h"
#include "gameplay/EffectAction.h"
#include "gameplay/GameController.h"
#include "gameplay/Level.h"
#include "gameplay/Stickman.h"
#include "gameplay/SwipeController.h"
#include "tests/ragdoll/RagdollFixture.h"

namespace ragdolltest {
namespace {

using engine::Vec2;

// A 100 px button centred 70 px from the left and 80 px from the top of the 540 × 960 screen.
constexpr Vec2 kButtonScreen{70.0f, 80.0f};

// Adds to the base scene what a swipe needs: a camera, a UI with one button, the swipe controller,
// its markers and a ragdoll in the current level. Its helpers take world positions and turn them
// into the screen positions the pointer expects.
class SwipeTest : public RagdollTest {
protected:
    SwipeTest() {
        // With no gravity, the body's velocity comes from the push alone. The gravity scale can
        // still be read and compared; it just has no effect on the motion.
        world->SetGravity({0.0f, 0.0f});
        camera = AddCamera();
        scene.AddSystem(std::make_unique<engine::UISystem>(scene, Vec2{540.0f, 960.0f}));
        engine::GameObject* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* button = scene.CreateObject("btnHint", canvas);
        // Must agree with kButtonScreen. The anchor is the top left corner and y points up here,
        // so -80 means 80 px down; the button spans x 20 to 120 and 30 to 130 px from the top.
        button->AddComponent<engine::RectTransform>(
            engine::RectTransformDef{.anchorMin = {0, 1},
                                     .anchorMax = {0, 1},
                                     .sizeDelta = {100, 100},
                                     .anchoredPosition = {70, -80}});
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>();
        swipe = scene.CreateObject("SwipeController")->AddComponent<SwipeController>();
        engine::GameObject* markerRoot = scene.CreateObject("EffectAction");
        marker = markerRoot->AddComponent<EffectAction>();
        marker->circles = scene.CreateObject("circles", markerRoot);
        marker->slash = scene.CreateObject("slash", markerRoot);
        // Both markers start switched off, so finding them active after a press shows that the
        // press did it.
        marker->circles->SetActive(false);
        marker->slash->SetActive(false);
        controller->effectAction = marker;
        // Unit force and mass keep the arithmetic in PushGiven simple, and the missing joints keep
        // the limbs from holding the body back.
        r = BuildRagdoll({.hasJoints = false, .force = 1.0f, .mass = 1.0f});
        UseInLevel(r);
        Tick();
    }

    // The parameter hides the fixture's physics `world` inside these helpers.
    Vec2 Screen(Vec2 world) const { return camera->WorldToScreen(world); }
    Vec2 Button() const { return camera->ScreenToWorld(kButtonScreen); }
    // Press, Drag and Release each hand over one pointer event and run one frame, so the
    // controller meets every phase of the gesture in a frame of its own.
    void Press(Vec2 world) {
        pointer.Press(Screen(world));
        Tick();
    }
    void Drag(Vec2 world) {
        pointer.Move(Screen(world));
        Tick();
    }
    void Release(Vec2 world) {
        pointer.Release(Screen(world));
        Tick();
    }
    // The direction Move was given, read back from the body's push (1 N per unit, 1 kg, 0.02 s).
    Vec2 PushGiven() {
        // A frame of 1/60 s is shorter than the 0.02 s step, so the release's own frame may hold
        // no physics step; this one gives the push time to act. A push of 8 leaves the body at
        // 0.16 units/s, and 0.16 / 0.02 is 8 again. The body must have been at rest before the
        // gesture.
        Tick();
        return r.body->rb->Velocity() / 0.02f;
    }
    float Gravity() const { return r.body->rb->GravityScale(); }

    engine::Camera* camera = nullptr;
    SwipeController* swipe = nullptr;
    EffectAction* marker = nullptr;
    TestRagdoll r;
};

// `length` is the push length expected for the drag, not the length of the drag itself.
struct StrengthCase {
    const char* name;
    Vec2 drag;  // world units
    float length;
};

class SwipeStrengthTest : public SwipeTest, public ::testing::WithParamInterface<StrengthCase> {};

TEST_P(SwipeStrengthTest, OnlyTheDirectionOfTheDragCounts) {
    const StrengthCase& c = GetParam();
    // Starting away from the origin shows that the swipe is measured from the press: with a drag
    // of (1, 3) the release is at (2, 1), yet swipeDirection must be (1, 3).
    Vec2 start{1.0f, -2.0f};
    Press(start);
    Drag(start + c.drag * 0.5f);
    Release(start + c.drag);
    EXPECT_NEAR(swipe->swipeDirection.x, c.drag.x, 1e-3f);
    EXPECT_NEAR(swipe->swipeDirection.y, c.drag.y, 1e-3f);
    Vec2 expected = SwipeController::NormalizeToLength(c.drag, c.length);
    Vec2 push = PushGiven();
    EXPECT_NEAR(push.x, expected.x, 2e-3f);
    EXPECT_NEAR(push.y, expected.y, 2e-3f);
    // `expected` comes from the controller's own NormalizeToLength, so the length is also checked
    // against the plain number in the table.
    EXPECT_NEAR(push.Length(), c.drag.Length() > 0 ? c.length : 0.0f, 2e-3f);
}

// Long drags that go more up than sideways give 8, other drags 4. The exact limit is not pinned:
// 0.4 straight up is plain, while (1, 3), about 3.2 long, is boosted. The last argument turns each
// name into part of the test's name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(SwipeController, SwipeStrengthTest,
                         ::testing::Values(StrengthCase{"MostlyUpIsBoosted", {1.0f, 3.0f}, 8.0f},
                                           StrengthCase{
                                               "MostlySidewaysIsPlain", {3.0f, 1.0f}, 4.0f},
                                           StrengthCase{"StraightDownIsPlain", {0.0f, -3.0f}, 4.0f},
                                           StrengthCase{"ShortUpIsPlain", {0.0f, 0.4f}, 4.0f},
                                           StrengthCase{"LongDiagonalUpLeft", {-2.0f, 2.5f}, 8.0f},
                                           StrengthCase{"TapIsAZeroPush", {0.0f, 0.0f}, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SwipeControllerMath, NormalizeToLength) {
    EXPECT_EQ(SwipeController::NormalizeToLength({3.0f, 4.0f}, 10.0f), (Vec2{6.0f, 8.0f}));
    EXPECT_EQ(SwipeController::NormalizeToLength({0.0f, 0.0f}, 10.0f), (Vec2{}));
    // A drag that overflows a float's square keeps its direction; a non-finite one is no swipe.
    Vec2 huge = SwipeController::NormalizeToLength({3e30f, 4e30f}, 10.0f);
    // The squares would be 9e60 and 1.6e61, far beyond the float maximum of about 3.4e38. The true
    // length is 5e30, so scaling to 10 gives (6, 8).
    EXPECT_NEAR(huge.x, 6.0f, 1e-4f);
    EXPECT_NEAR(huge.y, 8.0f, 1e-4f);
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(SwipeController::NormalizeToLength({inf, 0.0f}, 10.0f), (Vec2{}));
    EXPECT_EQ(SwipeController::NormalizeToLength({std::nanf(""), 1.0f}, 10.0f), (Vec2{}));
}

TEST_F(SwipeTest, GravityHalvesWhileHeldAndComesBackOnRelease) {
    Press({0.0f, 0.0f});
    EXPECT_TRUE(swipe->isReduceGravity);
    for (BodyPart* part : r.stickman->listBodyPart)
        EXPECT_EQ(part->rb->GravityScale(), 0.5f);
    Drag({1.0f, 1.0f});
    // Moving during the hold must not halve again: the scale stays 0.5 and does not drop to 0.25.
    EXPECT_EQ(Gravity(), 0.5f);
    Release({1.0f, 1.0f});
    EXPECT_FALSE(swipe->isReduceGravity);
    for (BodyPart* part : r.stickman->listBodyPart)
        EXPECT_EQ(part->rb->GravityScale(), 1.0f);
}

// The two markers end differently: the circles go off with the release, while the slash stays on
// for a while and is gone 0.3 s later. The jump voice plays even though the push is zero.
TEST_F(SwipeTest, TapStillVoicesAndEndsTheMarkers) {
    Press({2.0f, 2.0f});
    EXPECT_TRUE(marker->circles->ActiveSelf());
    EXPECT_TRUE(marker->slash->ActiveSelf());
    Release({2.0f, 2.0f});
    EXPECT_EQ(PushGiven(), (Vec2{}));
    EXPECT_EQ(Plays(kJumpClip), 1);
    EXPECT_FALSE(marker->circles->ActiveSelf());
    EXPECT_TRUE(marker->slash->ActiveSelf());
    TickSeconds(0.3f);
    EXPECT_FALSE(marker->slash->ActiveSelf());
}

TEST_F(SwipeTest, PressAndReleaseWithinOneFrameIsATap) {
    // Calls the pointer directly because the helpers would run a frame between the two events. The
    // gravity change must not outlast a gesture that begins and ends in the same frame.
    pointer.Press(Screen({0.0f, 0.0f}));
    pointer.Release(Screen({0.0f, 0.0f}));
    Tick();
    EXPECT_EQ(Plays(kJumpClip), 1);
    EXPECT_FALSE(swipe->isReduceGravity);
    EXPECT_EQ(Gravity(), 1.0f);
}

// Where the touch starts decides. The drag leaves the button and ends on open ground, where it
// would otherwise count as a swipe, and is still ignored.
TEST_F(SwipeTest, TouchStartingOnAButtonNeverReachesTheRagdoll) {
    Press(Button());
    EXPECT_EQ(Gravity(), 1.0f);
    Drag({2.0f, 3.0f});
    Release({2.0f, 3.0f});
    EXPECT_EQ(PushGiven(), (Vec2{}));
    EXPECT_EQ(Plays(kJumpClip), 0);
    EXPECT_FALSE(marker->slash->ActiveSelf());
    EXPECT_FALSE(swipe->isReduceGravity);
}

TEST_F(SwipeTest, NothingHappensOnceTheLevelIsOver) {
    level->isLose = true;
    Press({0.0f, 0.0f});
    // Three units straight up would be a strong swipe in a running level, so the zero push comes
    // from isLose.
    Release({0.0f, 3.0f});
    EXPECT_EQ(Gravity(), 1.0f);
    EXPECT_EQ(PushGiven(), (Vec2{}));
    EXPECT_EQ(Plays(kJumpClip), 0);
}

TEST_F(SwipeTest, AReleaseOverAButtonKeepsHalfGravityUntilTheNextGestureEnds) {
    Press({0.0f, 0.0f});
    Drag(Button());
    Release(Button());
    EXPECT_EQ(Gravity(), 0.5f);
    EXPECT_TRUE(swipe->isReduceGravity);

    // The next level's ragdoll: its press does not halve gravity again, its release restores 1.
    TestRagdoll next = BuildRagdoll({.position = {5.0f, 0.0f}, .hasJoints = false});
    // The flag lives in the swipe controller and the gravity scale in each rigid body. Changing
    // the level's stickman therefore leaves the flag true while the new bodies begin at 1.
    UseInLevel(next);
    Tick();
    Press({0.0f, 0.0f});
    EXPECT_EQ(next.body->rb->GravityScale(), 1.0f);
    Release({0.0f, 3.0f});
    EXPECT_EQ(next.body->rb->GravityScale(), 1.0f);
    EXPECT_FALSE(swipe->isReduceGravity);
}

}  // namespace
}  // namespace ragdolltest
