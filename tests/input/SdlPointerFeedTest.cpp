/*
 * Builds SDL events by hand, feeds them to an SdlPointerFeed and checks the PointerState it writes
 * to. The fixture sets a window of 270x480 points and 540x960 pixels, so mouse coordinates double,
 * while finger coordinates are fractions of the pixel size. The tests never call BeginFrame, so a
 * down or up stays visible until the test ends.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/PointerState.h"
#include "engine/input/SdlPointerFeed.h"

using engine::PointerState;
using engine::SdlPointerFeed;
using engine::Vec2;

namespace {

// SDL_Event is a union, so the fields are written through the member that matches the type; button
// has no effect on a motion event.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        e.button.button = button;
    }
    return e;
}

SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.fingerId = id;
    e.tfinger.touchId = touch;
    return e;
}

class SdlPointerFeedTest : public ::testing::Test {
protected:
    void SetUp() override { feed.SetWindowSize({270, 480}, {540, 960}); }
    PointerState state;
    // feed is built from state, and members are initialised in declaration order, so state has to
    // stay above it.
    SdlPointerFeed feed{state};
};

TEST_F(SdlPointerFeedTest, MouseIsScaledFromPointsToPixels) {
    EXPECT_TRUE(feed.Feed(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20)));
    EXPECT_TRUE(state.WentDown());
    EXPECT_EQ(state.Position(), (Vec2{20, 40}));
    feed.Feed(Mouse(SDL_MOUSEMOTION, 100, 200));
    EXPECT_EQ(state.Position(), (Vec2{200, 400}));
    feed.Feed(Mouse(SDL_MOUSEBUTTONUP, 101, 201));
    EXPECT_TRUE(state.WentUp());
    EXPECT_EQ(state.Position(), (Vec2{202, 402}));
}

// A dropped pointer event still returns true. SDL can mirror touches as mouse events and the
// reverse, and the two special ids mark those copies, which would otherwise count one press twice.
TEST_F(SdlPointerFeedTest, OtherButtonsAndTouchSynthesisedMouseAreDropped) {
    EXPECT_TRUE(feed.Feed(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT)));
    EXPECT_TRUE(feed.Feed(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID)));
    EXPECT_TRUE(feed.Feed(Finger(SDL_FINGERDOWN, 0.5f, 0.5f, 0, SDL_MOUSE_TOUCHID)));
    EXPECT_FALSE(state.IsHeld());
}

TEST_F(SdlPointerFeedTest, FingersUseNormalisedPositionsAndOnlyTheFirstCounts) {
    feed.Feed(Finger(SDL_FINGERDOWN, 0.5f, 0.25f, 11));
    // 0.5 * 540 = 270 and 0.25 * 960 = 240.
    EXPECT_EQ(state.Position(), (Vec2{270, 240}));
    feed.Feed(Finger(SDL_FINGERDOWN, 0.9f, 0.9f, 12));
    feed.Feed(Finger(SDL_FINGERMOTION, 0.8f, 0.8f, 12));
    feed.Feed(Finger(SDL_FINGERUP, 0.8f, 0.8f, 12));
    EXPECT_TRUE(state.IsHeld());
    EXPECT_EQ(state.Position(), (Vec2{270, 240}));
    feed.Feed(Finger(SDL_FINGERUP, 0.0f, 1.0f, 11));
    EXPECT_TRUE(state.WentUp());
    EXPECT_EQ(state.Position(), (Vec2{0, 960}));
}

TEST_F(SdlPointerFeedTest, FocusLossCancelsAndOtherEventsPassThrough) {
    feed.Feed(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // Losing focus cancels the press, yet Feed returns false, as it does for the key event below.
    EXPECT_FALSE(feed.Feed(focus));
    EXPECT_FALSE(state.IsHeld());
    EXPECT_TRUE(state.WentUp());

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    EXPECT_FALSE(feed.Feed(key));
}

}  // namespace
