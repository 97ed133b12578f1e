/*
 * Translates SDL events into Press, Move, Release and Cancel calls on one PointerState. Both input
 * kinds end up in drawable pixels: mouse positions are scaled from window points, finger positions
 * from fractions of the window. SetWindowSize therefore has to follow the window's size for
 * positions to stay right.
 */
#include "engine/input/SdlPointerFeed.h"

#include <SDL.h>

#include "engine/input/PointerState.h"

namespace engine {

void SdlPointerFeed::SetWindowSize(Vec2 points, Vec2 pixels) {
    // Zero or negative sizes keep the previous value, so FromPoints never divides by zero.
    if (points.x > 0 && points.y > 0) pointSize = points;
    if (pixels.x > 0 && pixels.y > 0) pixelSize = pixels;
}

Vec2 SdlPointerFeed::FromPoints(float x, float y) const {
    // With 540 points shown on 1080 pixels, x = 100 becomes 200.
    return {x * pixelSize.x / pointSize.x, y * pixelSize.y / pointSize.y};
}

bool SdlPointerFeed::Feed(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& b = event.button;
            // Other buttons and touch-made mouse events still count as handled, so the host does
            // not process them again.
            if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return true;
            Vec2 at = FromPoints(static_cast<float>(b.x), static_cast<float>(b.y));
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                state.Press(at);
            } else {
                state.Release(at);
            }
            return true;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                state.Move(FromPoints(static_cast<float>(event.motion.x),
                                      static_cast<float>(event.motion.y)));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& f = event.tfinger;
            if (f.touchId == SDL_MOUSE_TOUCHID) return true;
            // Finger ids are only unique per touch device; one screen is all a phone has.
            int64_t id = f.fingerId < 0 ? -f.fingerId : f.fingerId;
            // SDL reports finger positions as 0..1 across the window, so 0.5 on 1080 pixels is
            // 540.
            Vec2 at{f.x * pixelSize.x, f.y * pixelSize.y};
            if (event.type == SDL_FINGERDOWN) {
                state.Press(at, id);
            } else if (event.type == SDL_FINGERMOTION) {
                state.Move(at, id);
            } else {
                state.Release(at, id);
            }
            return true;
        }
        case SDL_WINDOWEVENT:
            // Returns false below even after cancelling, so the host still sees the focus change.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) state.Cancel();
            return false;
        default:
            return false;
    }
}

}  // namespace engine
