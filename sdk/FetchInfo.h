#pragma once
// What the remote configuration service knows about its last fetch. The numbers of the enums
// are the service's own.

#include <chrono>

namespace sdk {

struct FetchInfo {
    enum class Status { Success = 0, Failure = 1, Pending = 2 };
    enum class FailureReason { Invalid = 0, Throttled = 1, Error = 2 };

    Status lastFetchStatus = Status::Pending;
    // Meaningful when lastFetchStatus is Failure.
    FailureReason lastFetchFailureReason = FailureReason::Invalid;
    // Until when the service refuses to fetch again (throttled failures).
    std::chrono::system_clock::time_point throttledEndTime;
    // The last successful fetch; the epoch when there was none.
    std::chrono::system_clock::time_point fetchTime;
};

}  // namespace sdk
