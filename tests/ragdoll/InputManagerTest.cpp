// The general touch component: press / held / release events, quick swipes within 0.3 s of
// wall-clock time after the press (on a fake clock), and the object under the finger.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scenerender/Camera.h"
#include "gameplay/InputManager.h"
#include "tests/ragdoll/RagdollFixture.h"

namespace ragdolltest {
namespace {

using engine::Vec2;

// Input events are collected as names in `events`, so a test can compare both what was raised and
// in which order. Two clocks run side by side: scene frames of 1/60 s, and the fake wall clock
// that the swipe window is measured on.
class InputManagerTest : public RagdollTest {
protected:
    InputManagerTest() {
        camera = AddCamera();
        input = scene.CreateObject("InputManager")->AddComponent<InputManager>();
        // Builds a callback that appends one name to the log. It captures the fixture by pointer,
        // which holds because the scene with the component is a member of the same fixture.
        auto log = [this](const char* name) {
            return Callback<>([this, name] { events.push_back(name); });
        };
        input->OnSwipeLeft = {log("left")};
        input->OnSwipeRight = {log("right")};
        input->OnSwipeUp = {log("up")};
        input->OnSwipeDown = {log("down")};
        input->OnMouseDown = {log("press")};
        input->OnMouseUp = {log("release")};
        // Held events come once per frame, so they are counted rather than logged; otherwise they
        // would fill up the lists that tests compare.
        input->OnMouseEnter.push_back([this] { ++heldFrames; });
        now = DateTime::FromParts(2024, 5, 7, 12, 0, 0, DateTime::Kind::Local);
        // The clock is faked before the first frame, so no time the component reads comes from the
        // real clock.
        DateTime::SetFakeNow(now);
        Tick();
    }
    // The fake time is static and would outlive this fixture, leaving later tests with a stopped
    // clock.
    ~InputManagerTest() override { DateTime::SetFakeNow(std::nullopt); }

    // One frame at `screen`, `seconds` of wall-clock time after the previous one.
    void Frame(Vec2 screen, double seconds) {
        // The clock and the pointer both move before the frame runs, so the component sees the new
        // place together with the new time. Scene time still advances by one frame, whatever
        // `seconds` is.
        now = now.AddSeconds(seconds);
        DateTime::SetFakeNow(now);
        pointer.Move(screen);
        Tick();
    }

    engine::Camera* camera = nullptr;
    InputManager* input = nullptr;
    std::vector<std::string> events;
    int heldFrames = 0;
    DateTime now;
};

TEST_F(InputManagerTest, PressHeldAndReleaseEvents) {
    pointer.Press({100.0f, 100.0f});
    Tick();
    Frame({100.0f, 100.0f}, 0.05);
    pointer.Release({100.0f, 100.0f});
    Tick();
    EXPECT_EQ(events, (std::vector<std::string>{"press", "release"}));
    // Three frames ran: press, held and release. A count of one shows that the release frame adds
    // no held event either.
    EXPECT_EQ(heldFrames, 1) << "the press frame raises only the press";
}

struct QuickSwipeCase {
    const char* name;
    Vec2 move;       // screen pixels, y down
    double seconds;  // after the press
    std::vector<std::string> events;
};

class QuickSwipeTest : public InputManagerTest,
                       public ::testing::WithParamInterface<QuickSwipeCase> {};

TEST_P(QuickSwipeTest, OneMove) {
    const QuickSwipeCase& c = GetParam();
    Vec2 start{200.0f, 400.0f};
    pointer.Press(start);
    Tick();
    // Drops the "press" entry so that only what the move raises is compared.
    events.clear();
    Frame(start + c.move, c.seconds);
    EXPECT_EQ(events, c.events);
}

// Each axis is judged by itself: 20 px right and 20 px up raise both events, horizontal first,
// while 9 px on both raise none although the straight distance is about 12.7 px. The window
// includes its end, so 0.3 s counts and 0.31 s does not.
INSTANTIATE_TEST_SUITE_P(
    InputManager, QuickSwipeTest,
    ::testing::Values(QuickSwipeCase{"Right", {30.0f, 0.0f}, 0.1, {"right"}},
                      QuickSwipeCase{"Left", {-30.0f, 0.0f}, 0.1, {"left"}},
                      QuickSwipeCase{"UpTheScreen", {0.0f, -30.0f}, 0.1, {"up"}},
                      QuickSwipeCase{"DownTheScreen", {0.0f, 30.0f}, 0.1, {"down"}},
                      QuickSwipeCase{"Diagonal", {20.0f, -20.0f}, 0.1, {"right", "up"}},
                      QuickSwipeCase{"BelowThreshold", {9.0f, -9.0f}, 0.1, {}},
                      QuickSwipeCase{"AtTheWindow", {30.0f, 0.0f}, 0.3, {"right"}},
                      QuickSwipeCase{"TooLate", {30.0f, 0.0f}, 0.31, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputManagerTest, EachCheckMeasuresFromThePreviousOne) {
    Vec2 at{200.0f, 400.0f};
    pointer.Press(at);
    Tick();
    events.clear();
    // 6 px a frame: never above the 10 px threshold, however far it goes in all.
    for (int i = 1; i <= 5; ++i)
        Frame(at + Vec2{6.0f * i, 0.0f}, 0.02);
    EXPECT_TRUE(events.empty());
}

TEST_F(InputManagerTest, NoSwipesAfterTheWindowEvenWhenFast) {
    Vec2 at{200.0f, 400.0f};
    pointer.Press(at);
    Tick();
    // The finger rests until the window has passed, so the 100 px jump that follows fails on time
    // alone.
    Frame(at, 0.35);
    events.clear();
    Frame(at + Vec2{100.0f, 0.0f}, 0.01);
    EXPECT_TRUE(events.empty());
}

TEST_F(InputManagerTest, WorldPointsOfPressAndDrag) {
    // The screen point is derived from a world point through the same camera, so the expected
    // values do not depend on the screen's size.
    Vec2 screen = camera->WorldToScreen({1.0f, 2.0f});
    pointer.Press(screen);
    Tick();
    EXPECT_NEAR(input->initialWorldFingerDown.x, 1.0f, 1e-3f);
    EXPECT_NEAR(input->initialWorldFingerDown.y, 2.0f, 1e-3f);
    EXPECT_EQ(InputManager::MousePosToWorld().z, 80.0f);
    Frame(camera->WorldToScreen({3.0f, -1.0f}), 0.05);
    EXPECT_NEAR(input->runtimeWorldFingerDown.x, 3.0f, 1e-3f);
    // The drag updates the runtime point, while initialWorldFingerDown was checked at the press.
    EXPECT_NEAR(input->runtimeWorldFingerDown.y, -1.0f, 1e-3f);
}

// An empty component that gives the lookup a type no other object in the scene carries.
class Furniture : public engine::Component {};

TEST_F(InputManagerTest, TouchObjectIsTheFirstHitCarryingTheComponent) {
    // The floor spans x and y from -2 to 2 and the sofa x from 0.5 to 1.5. At (1, 0) both are hit
    // and the floor must be passed over, at (-1, 0) only the floor is there, and at (9, 9) nothing
    // is; the last two give null.
    engine::GameObject* plain = StaticBox("Floor", "Untagged", {0.0f, 0.0f}, {4.0f, 4.0f}, false);
    engine::GameObject* sofa = StaticBox("Sofa", "Untagged", {1.0f, 0.0f}, {1.0f, 1.0f}, false);
    auto* furniture = sofa->AddComponent<Furniture>();
    Tick();
    EXPECT_EQ(InputManager::GetTouchObject<Furniture>(Vec2{1.0f, 0.0f}), furniture);
    EXPECT_EQ(InputManager::GetTouchObject<Furniture>(Vec2{-1.0f, 0.0f}), nullptr);
    EXPECT_EQ(InputManager::GetTouchObject<Furniture>(Vec2{9.0f, 9.0f}), nullptr);
    (void)plain;

    // No frame runs after the move: the form without an argument takes the pointer's current place
    // at the time of the call.
    pointer.Move(camera->WorldToScreen({1.2f, 0.2f}));
    EXPECT_EQ(InputManager::GetTouchObject<Furniture>(), furniture);
}

}  // namespace
}  // namespace ragdolltest
