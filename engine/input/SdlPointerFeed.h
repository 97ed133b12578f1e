#pragma once
// Turns SDL mouse and touch events into PointerState calls, so the host's event loop stays thin:
//
//   while (SDL_PollEvent(&e)) if (!feed.Feed(e)) HandleOtherEvent(e);

#include "engine/math/Vector.h"

union SDL_Event;

namespace engine {

class PointerState;

class SdlPointerFeed {
public:
    explicit SdlPointerFeed(PointerState& state) : state(state) {}

    // The window's size in points and its drawable size in pixels; they differ on high-DPI
    // screens, and mouse events arrive in points while the game works in pixels.
    void SetWindowSize(Vec2 points, Vec2 pixels);

    // Returns true when the event was a pointer event (used or deliberately ignored). Mouse events
    // that SDL synthesises from touches, and touches synthesised from the mouse, are dropped so one
    // press never counts twice. Losing the window focus cancels a held pointer.
    bool Feed(const SDL_Event& event);

private:
    Vec2 FromPoints(float x, float y) const;

    PointerState& state;
    Vec2 pointSize{540.0f, 960.0f};
    Vec2 pixelSize{540.0f, 960.0f};
};

}  // namespace engine
