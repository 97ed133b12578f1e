#pragma once
// Turns SDL key events into KeyState presses, beside SdlPointerFeed in the host's event loop:
//
//   while (SDL_PollEvent(&e)) if (!FeedSdlKey(e, keys) && !pointerFeed.Feed(e)) ...
//
// Escape and the phone's back key (SDLK_AC_BACK) press Back. A key held down repeats in SDL;
// only its first press counts, so a held Escape goes back one step, not one a frame.

union SDL_Event;

namespace engine {

class KeyState;

// Returns true when the event was a key event (used or ignored).
bool FeedSdlKey(const SDL_Event& event, KeyState& keys);

}  // namespace engine
