#pragma once
// One rewarded ad as a network describes it: where it came from and what it is expected to earn.

#include <string>

namespace sdk {

struct AdInfo {
    // The network's key in the Services hub: "max", "ironSource", "backup".
    std::string networkKey;
    // The network that filled the ad (the mediation's "ad source").
    std::string networkName;
    std::string adUnitId;
    std::string format = "REWARDED";
    std::string placement;
    // Expected revenue of one impression, USD; known from the load on.
    double revenue = 0.0;
    std::string currency = "USD";
};

}  // namespace sdk
