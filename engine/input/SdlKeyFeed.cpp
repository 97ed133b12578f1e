/*
 * Maps SDL key events onto presses in a KeyState.
 */
#include "engine/input/SdlKeyFeed.h"

#include <SDL.h>

#include "engine/input/KeyState.h"

namespace engine {

bool FeedSdlKey(const SDL_Event& event, KeyState& keys) {
    // A release changes nothing here, because BeginFrame clears the flag, not the key-up.
    if (event.type == SDL_KEYUP) return true;
    if (event.type != SDL_KEYDOWN) return false;
    if (event.key.repeat != 0) return true;
    const SDL_Keycode code = event.key.keysym.sym;
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) keys.Press(Key::Back);
    return true;
}

}  // namespace engine
