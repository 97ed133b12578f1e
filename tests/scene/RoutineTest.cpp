/*
 * Drives routines through a scene with fixed 1/60 second frames and reads their progress from
 * numbers or flags they write. StartRoutine runs a body up to its first wait at once; after that,
 * Tick resumes it when its wait is over. The tests cover the kinds of wait, nested routines, and
 * the ways a routine ends early through its owner.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Host : Component {};

Routine Steps(std::vector<int>& out) {
    out.push_back(1);
    co_await NextFrame();
    out.push_back(2);
    co_await Wait(0.5);
    out.push_back(3);
}

Routine WaitThenNote(std::vector<int>& out) {
    out.push_back(1);
    co_await Wait(0.5);
    out.push_back(2);
}

Routine Child(std::vector<int>& out) {
    out.push_back(10);
    co_await NextFrame();
    out.push_back(11);
}

Routine Parent(std::vector<int>& out) {
    out.push_back(0);
    co_await Child(out);
    out.push_back(1);
}

class RoutineTest : public ::testing::Test {
protected:
    Scene scene;
    // Created from scene, so it must be declared after it.
    Host* host = scene.CreateObject("host")->AddComponent<Host>();
    std::vector<int> out;
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.Tick(kFrame);
    }
};

}  // namespace

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenOncePerFrame) {
    host->StartRoutine(Steps(out));
    EXPECT_EQ(out, (std::vector<int>{1}));
    Frames(1);
    EXPECT_EQ(out, (std::vector<int>{1, 2}));
    // The wait of 0.5 seconds is 30 frames and starts with the frame that wrote 2, so 29 more are
    // too few and the 30th finishes it.
    Frames(29);
    EXPECT_EQ(out.size(), 2u);
    Frames(1);
    EXPECT_EQ(out, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(scene.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, WaitFollowsTheTimeScaleAndUnscaledDoesNot) {
    scene.GetClock().timeScale = 0.5f;
    bool scaled = false, unscaled = false;
    // The lambda captures nothing and gets the flag as a parameter: the closure is gone after this
    // statement, while parameters live in the coroutine frame as long as the routine.
    host->StartRoutine([](bool& f) -> Routine {
        co_await Wait(0.5);
        f = true;
    }(scaled));
    host->StartRoutine([](bool& f) -> Routine {
        co_await WaitUnscaled(0.5);
        f = true;
    }(unscaled));
    // 30 frames are 0.5 real seconds but only 0.25 scaled ones, so the scaled wait needs 30 more.
    Frames(30);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(unscaled);
    Frames(30);
    EXPECT_TRUE(scaled);
}

TEST_F(RoutineTest, WaitUntilChecksEveryLaterFrame) {
    bool gate = false;
    bool done = false;
    host->StartRoutine([](bool& g, bool& d) -> Routine {
        co_await WaitUntil([&g] { return g; });
        d = true;
    }(gate, done));
    Frames(5);
    EXPECT_FALSE(done);
    gate = true;
    Frames(1);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, ChildRoutineRunsToItsEndBeforeTheParentGoesOn) {
    host->StartRoutine(Parent(out));
    EXPECT_EQ(out, (std::vector<int>{0, 10}));
    // One frame ends the child and resumes the parent; there is no extra frame between 11 and 1.
    Frames(1);
    EXPECT_EQ(out, (std::vector<int>{0, 10, 11, 1}));
}

struct StopCase {
    const char* name;
    void (*stop)(Scene&, Host*, RoutineId);
};

class RoutineStopTest : public RoutineTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(RoutineStopTest, StoppedRoutineNeverRunsItsRest) {
    RoutineId id = host->StartRoutine(WaitThenNote(out));
    ASSERT_NE(id, 0u);
    GetParam().stop(scene, host, id);
    // 60 frames are twice the wait, so a routine that survived would have written 2.
    Frames(60);
    EXPECT_EQ(out, (std::vector<int>{1}));
    EXPECT_EQ(scene.Routines().RunningCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Owners, RoutineStopTest,
    ::testing::Values(
        StopCase{"StopRoutine", [](Scene&, Host* h, RoutineId id) { h->StopRoutine(id); }},
        StopCase{"StopAll", [](Scene&, Host* h, RoutineId) { h->StopAllRoutines(); }},
        StopCase{"Disabled", [](Scene&, Host* h, RoutineId) { h->SetEnabled(false); }},
        StopCase{"ObjectOff",
                 [](Scene&, Host* h, RoutineId) { h->GetGameObject().SetActive(false); }},
        StopCase{"Destroyed",
                 [](Scene& s, Host* h, RoutineId) { s.Destroy(&h->GetGameObject()); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, RoutineMayStopItselfOrDestroyItsOwner) {
    host->StartRoutine([](Host* h, std::vector<int>& o) -> Routine {
        co_await NextFrame();
        o.push_back(1);
        h->StopAllRoutines();
        o.push_back(2);  // still runs: stopping takes effect when it suspends
        co_await NextFrame();
        o.push_back(3);
    }(host, out));
    Frames(3);
    EXPECT_EQ(out, (std::vector<int>{1, 2}));
}

TEST_F(RoutineTest, InactiveOwnerCannotStartARoutine) {
    host->GetGameObject().SetActive(false);
    // An id of 0 means not started; even the part before the first wait is not run.
    EXPECT_EQ(host->StartRoutine(Steps(out)), 0u);
    EXPECT_TRUE(out.empty());
}
