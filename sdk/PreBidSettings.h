#pragma once
// How the local pre-bid SDK answers.

namespace sdk {

struct PreBidSettings {
    // Seconds of real time to a bid answer; >= 0.
    double answerSeconds = 0.3;
    // Share of requests that get a bid, 0..1.
    double bidRate = 1.0;
};

}  // namespace sdk
