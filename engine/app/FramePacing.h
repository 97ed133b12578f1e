#pragma once
// How long a window's frame lasts: the screen's own refresh while anything changes, and once
// half a second of frames has come out unchanged (nothing is animating) a slow step that only
// looks for input and due timers. A timer that starts an animation is then at most one slow step
// late, and the first frame that changes brings the screen's rate back.

namespace engine {

constexpr double kQuietFrameSeconds = 1.0 / 20.0;

constexpr double FramePeriod(int unchangedFrames, int refreshRate) {
    const int rate = refreshRate > 0 ? refreshRate : 60;
    return unchangedFrames >= rate / 2 ? kQuietFrameSeconds : 1.0 / rate;
}

}  // namespace engine
