/*
 * Advances scaled and unscaled time frame by frame, and hands out the registered main clock or a
 * built-in fallback while none is set.
 */
#include "engine/time/Clock.h"

#include <algorithm>

namespace engine {
namespace {
Clock fallbackClock;
Clock* mainClock = nullptr;
}  // namespace

void Clock::BeginFrame(float realDelta) {
    realDelta = std::max(realDelta, 0.0f);
    unscaledDeltaTime = realDelta;
    // A 2 s hitch at timeScale 0.5 adds 1/3 * 0.5, about 0.167 s.
    deltaTime = std::min(realDelta, maximumDeltaTime) * std::max(timeScale, 0.0f);
    time += deltaTime;
    unscaledTime += realDelta;
    ++frameCount;
}

Clock& Clock::Main() {
    return mainClock ? *mainClock : fallbackClock;
}
void Clock::SetMain(Clock* clock) {
    mainClock = clock;
}

}  // namespace engine
