#pragma once
// The primary pointer as the game sees it: the mouse on a desktop, the first finger on a phone.
// The host feeds it raw events between frames; the game reads it during the frame.
//
//   host, each frame:   BeginFrame(); Press/Move/Release(...) for every event polled or scripted
//                       for this frame; the UI ray cast calls SetOverUI(); then the scene ticks
//   game, in Update:    WentDown()  held / IsHeld()  WentUp()  Position()  IsOverUI()
//
// Multi-touch is off: the finger that goes down while nothing is held owns the pointer until it
// lifts; every other finger is ignored. A press and a release that both arrive before one frame
// report WentDown and WentUp in that frame (IsHeld is then false), so a quick tap is never lost.

#include <cstdint>

#include "engine/math/Vector.h"

namespace engine {

class PointerState {
public:
    // The id the mouse uses; touch fingers use their own (non-negative) ids.
    static constexpr int64_t MouseId = -1;

    // Clears the this-frame flags (went down, went up, over UI). Held and position carry on.
    void BeginFrame();

    // `position` in screen pixels, y down.
    void Press(Vec2 position, int64_t fingerId = MouseId);
    void Move(Vec2 position, int64_t fingerId = MouseId);
    void Release(Vec2 position, int64_t fingerId = MouseId);
    // Ends a held pointer as a release at its last position (focus lost, app sent to background).
    void Cancel();

    bool WentDown() const { return hasWentDown; }
    bool IsHeld() const { return isHeld; }
    bool WentUp() const { return hasWentUp; }
    // The last position of the primary pointer; the mouse also updates it while hovering.
    Vec2 Position() const { return position; }

    // Filled by the UI ray cast each frame: the pointer is over a UI element that takes it.
    void SetOverUI(bool over) { isOverUI = over; }
    bool IsOverUI() const { return isOverUI; }

private:
    Vec2 position;
    int64_t activeId = 0;
    bool isHeld = false;
    bool hasWentDown = false;
    bool hasWentUp = false;
    bool isOverUI = false;
};

}  // namespace engine
