#pragma once
// How a local rewarded-ad network behaves. Times are seconds of real time; the ad's draws (fill,
// revenue, show failures) come from its own random source, so a seed gives the same run again.

#include <cstdint>
#include <string>

namespace sdk {

struct AdNetworkSettings {
    // Reported as the ad's source.
    std::string networkName = "Local";
    // Used when a load names no unit.
    std::string adUnitId = "local-rewarded";
    // SDK start-up time; >= 0.
    double initSeconds = 0.5;
    bool isInitFailing = false;
    // Share of loads that get an ad, 0..1; the others fail with "No fill".
    double fillRate = 1.0;
    // Time from a load request to its answer; >= 0.
    double loadSeconds = 1.0;
    // The first N loads fail with a network error whatever the fill rate; >= 0.
    int failFirstLoads = 0;
    // Revenue of one impression, USD, drawn uniformly at each load; 0 <= min <= max.
    double revenueMin = 0.01;
    double revenueMax = 0.01;
    // Share of shows that fail before anything is displayed, 0..1.
    double showFailRate = 0.0;
    // Length of the ad: the countdown the player must sit through for the reward; > 0.
    double adSeconds = 15.0;
    // From when the close button shows (closing then forfeits the reward); at or above
    // adSeconds it shows only at the end.
    double closeAfterSeconds = 5.0;
    // Closes itself once it ran to the end (for unattended runs) instead of waiting for a tap.
    bool isClosedAtEnd = false;
    uint64_t seed = 1;
};

}  // namespace sdk
