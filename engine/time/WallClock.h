#pragma once
// The game's one source of "now" on the calendar: the daily features, the room coins and every
// stamp the services keep read it, so a run can be moved to any day and stay reproducible.
//
// By default it is the system clock. The host starts it at a chosen instant (`--now`): a window
// then advances it with the system clock, a headless run with the virtual run time, so the same
// flags give the same dates every run.

#include <chrono>
#include <functional>

namespace engine {

class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();

    // From now on, Now() is `start` plus `secondsSinceStart()` (seconds, never negative).
    static void Start(TimePoint start, std::function<double()> secondsSinceStart);
    // From now on, Now() is `start` plus the system clock's time since this call.
    static void StartFollowingSystem(TimePoint start);
    // Back to the plain system clock.
    static void Reset();
};

}  // namespace engine
