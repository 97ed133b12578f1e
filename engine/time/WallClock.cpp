/*
 * Holds one process-wide time source, a start instant plus a function giving elapsed seconds;
 * Start and Reset replace both together, and Now reads them, an empty function meaning the system
 * clock.
 */
#include "engine/time/WallClock.h"

#include <algorithm>

namespace engine {
namespace {

struct Source {
    WallClock::TimePoint start;
    std::function<double()> secondsSinceStart;
};

Source& Current() {
    static Source source;
    return source;
}

}  // namespace

WallClock::TimePoint WallClock::Now() {
    const Source& source = Current();
    if (!source.secondsSinceStart) return std::chrono::system_clock::now();
    // A negative reading counts as 0: -2.5 gives `start` itself, never an earlier time.
    double seconds = std::max(source.secondsSinceStart(), 0.0);
    return source.start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                              std::chrono::duration<double>(seconds));
}

void WallClock::Start(TimePoint start, std::function<double()> secondsSinceStart) {
    Current() = Source{start, std::move(secondsSinceStart)};
}

void WallClock::StartFollowingSystem(TimePoint start) {
    TimePoint systemAtStart = std::chrono::system_clock::now();
    // Captures the instant by value because the stored lambda outlives this call.
    Start(start, [systemAtStart] {
        return std::chrono::duration<double>(std::chrono::system_clock::now() - systemAtStart)
            .count();
    });
}

void WallClock::Reset() {
    Current() = Source{};
}

}  // namespace engine
