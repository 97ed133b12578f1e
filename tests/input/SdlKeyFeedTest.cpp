/*
 * Feeds hand-built SDL events to the key feed and checks its return value together with what a
 * fresh KeyState reports, then checks separately that a new frame ends a press.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/KeyState.h"
#include "engine/input/SdlKeyFeed.h"

using engine::Key;
using engine::KeyState;

namespace {

SDL_Event KeyEvent(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat;
    return e;
}

struct KeyCase {
    const char* name;
    SDL_Event event;
    bool isTaken;      // the feed reports it as a key event
    bool pressesBack;  // Back went down this frame
};

TEST(SdlKeyFeed, EscapeAndThePhonesBackKeyGoBackOnceAPress) {
    const KeyCase cases[] = {
        {"escape", KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE), true, true},
        {"phone back key", KeyEvent(SDL_KEYDOWN, SDLK_AC_BACK), true, true},
        {"held escape repeating", KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE, 1), true, false},
        {"escape released", KeyEvent(SDL_KEYUP, SDLK_ESCAPE), true, false},
        {"another key", KeyEvent(SDL_KEYDOWN, SDLK_SPACE), true, false},
        {"not a key", SDL_Event{.type = SDL_MOUSEMOTION}, false, false},
    };
    for (const KeyCase& c : cases) {
        // A new KeyState per row keeps an earlier press from leaking in: the first row puts Back
        // down, and the repeating row must still read false.
        KeyState keys;
        EXPECT_EQ(engine::FeedSdlKey(c.event, keys), c.isTaken) << c.name;
        EXPECT_EQ(keys.WentDown(Key::Back), c.pressesBack) << c.name;
    }
}

TEST(KeyState, APressLastsOneFrame) {
    KeyState keys;
    keys.Press(Key::Back);
    EXPECT_TRUE(keys.WentDown(Key::Back));
    // No release is fed here; starting the next frame is enough to end the press.
    keys.BeginFrame();
    EXPECT_FALSE(keys.WentDown(Key::Back));
}

}  // namespace
