/*
 * Drives PointerState through tables of frames, with no window or real device behind it. Walk
 * keeps one state for a whole table: it calls BeginFrame, passes that frame's events through
 * Apply, then compares the three flags and the position. Each row therefore starts from what the
 * rows above it left behind, and moving or dropping a row can change what later rows must expect.
 * The last test installs a state in the static engine::Input and reads the same values back
 * through it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/input/PointerState.h"

using engine::PointerState;
using engine::Vec2;

namespace {

enum class Kind { Press, Move, Release, Cancel };

struct Event {
    Kind kind;
    Vec2 at;
    // Rows that name no finger act as the mouse, which may move the position without being
    // pressed.
    int64_t finger = PointerState::MouseId;
};

struct Frame {
    const char* what;
    std::vector<Event> events;
    // down and up report what happened during the frame, held is the state at its end, so a tap
    // inside one frame has down and up true but held false.
    bool down, held, up;
    Vec2 position;
};

void Apply(PointerState& state, const Event& e) {
    switch (e.kind) {
        case Kind::Press:
            state.Press(e.at, e.finger);
            break;
        case Kind::Move:
            state.Move(e.at, e.finger);
            break;
        case Kind::Release:
            state.Release(e.at, e.finger);
            break;
        case Kind::Cancel:
            state.Cancel();
            break;
    }
}

// Each table is one run of frames, checked after every frame's events.
void Walk(const std::vector<Frame>& frames) {
    PointerState state;
    for (const Frame& f : frames) {
        // Has to run before the events: it drops the previous frame's down and up, as the row
        // after each press expects.
        state.BeginFrame();
        for (const Event& e : f.events)
            Apply(state, e);
        SCOPED_TRACE(f.what);
        EXPECT_EQ(state.WentDown(), f.down);
        EXPECT_EQ(state.IsHeld(), f.held);
        EXPECT_EQ(state.WentUp(), f.up);
        EXPECT_EQ(state.Position(), f.position);
    }
}

TEST(PointerState, PressHoldRelease) {
    Walk({
        {"idle", {}, false, false, false, {0, 0}},
        {"hover moves the mouse position", {{Kind::Move, {5, 6}}}, false, false, false, {5, 6}},
        {"press", {{Kind::Press, {10, 20}}}, true, true, false, {10, 20}},
        {"held, no event", {}, false, true, false, {10, 20}},
        {"held, dragged",
         {{Kind::Move, {30, 40}}, {Kind::Move, {35, 45}}},
         false,
         true,
         false,
         {35, 45}},
        {"release", {{Kind::Release, {50, 60}}}, false, false, true, {50, 60}},
        {"after release", {}, false, false, false, {50, 60}},
    });
}

// The third row sets all three flags: press at (5,5), release at (6,6) and press at (7,7) leave
// the pointer held at the last point.
TEST(PointerState, PressAndReleaseInOneFrameReportBoth) {
    Walk({
        {"tap", {{Kind::Press, {1, 2}}, {Kind::Release, {3, 4}}}, true, false, true, {3, 4}},
        {"next frame", {}, false, false, false, {3, 4}},
        {"release then press again",
         {{Kind::Press, {5, 5}}, {Kind::Release, {6, 6}}, {Kind::Press, {7, 7}}},
         true,
         true,
         true,
         {7, 7}},
        {"still held", {}, false, true, false, {7, 7}},
    });
}

// The first finger down owns the pointer until it lifts. Finger 4 can press, move and release
// without changing anything, and in the last row its move to (70,70) comes after finger 5 has
// lifted, so the position stays at (51,51).
TEST(PointerState, SecondFingerIsIgnored) {
    Walk({
        {"first finger", {{Kind::Press, {10, 10}, 3}}, true, true, false, {10, 10}},
        {"second finger down and moving",
         {{Kind::Press, {90, 90}, 4}, {Kind::Move, {95, 95}, 4}},
         false,
         true,
         false,
         {10, 10}},
        {"first finger moves", {{Kind::Move, {12, 12}, 3}}, false, true, false, {12, 12}},
        {"second finger lifts", {{Kind::Release, {99, 99}, 4}}, false, true, false, {12, 12}},
        {"first finger lifts", {{Kind::Release, {14, 14}, 3}}, false, false, true, {14, 14}},
        {"a finger still down after the owner lifted does not take over",
         {{Kind::Press, {50, 50}, 5}, {Kind::Release, {51, 51}, 5}, {Kind::Move, {70, 70}, 4}},
         true,
         false,
         true,
         {51, 51}},
    });
}

// Events with no press behind them leave the position alone, and a cancel reports a release at the
// last known point because it carries none of its own.
TEST(PointerState, StrayEventsAndCancel) {
    Walk({
        {"release without press", {{Kind::Release, {1, 1}}}, false, false, false, {0, 0}},
        {"a finger moving while nothing is held",
         {{Kind::Move, {2, 2}, 7}},
         false,
         false,
         false,
         {0, 0}},
        {"press", {{Kind::Press, {3, 3}}}, true, true, false, {3, 3}},
        {"repeated press is a move", {{Kind::Press, {4, 4}}}, false, true, false, {4, 4}},
        {"cancel releases where it was", {{Kind::Cancel, {}}}, false, false, true, {4, 4}},
        {"cancel when idle", {{Kind::Cancel, {}}}, false, false, false, {4, 4}},
    });
}

TEST(PointerState, OverUiLastsOneFrame) {
    PointerState state;
    state.SetOverUI(true);
    EXPECT_TRUE(state.IsOverUI());
    state.BeginFrame();
    EXPECT_FALSE(state.IsOverUI());
}

TEST(Input, ReadsTheInstalledState) {
    PointerState state;
    // Input is given the address of a local, so it must be reset before the test returns. The
    // checks in between use EXPECT, which lets the test run on to that reset.
    engine::Input::SetState(&state);
    state.BeginFrame();
    state.Press({8, 9});
    engine::Input::SetPointerOverUI(true);
    EXPECT_TRUE(engine::Input::GetPointerDown());
    EXPECT_TRUE(engine::Input::GetPointer());
    EXPECT_FALSE(engine::Input::GetPointerUp());
    EXPECT_EQ(engine::Input::PointerPosition(), (Vec2{8, 9}));
    EXPECT_TRUE(state.IsOverUI());

    engine::Input::SetState(nullptr);
    EXPECT_FALSE(engine::Input::GetPointer());
    // With no state installed, State() still returns an object, just not the local one.
    EXPECT_NE(&engine::Input::State(), &state);
}

}  // namespace
