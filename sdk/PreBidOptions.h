#pragma once
// The start-up options of the pre-bid ad SDK.

#include <string>
#include <vector>

namespace sdk {

struct PreBidOptions {
    bool isTesting = false;
    bool isLogging = true;
    bool isUsingGeolocation = true;
    // Rich-media policy name ("CUSTOM").
    std::string mraidPolicy = "CUSTOM";
    // The mediation the bids go to ("MAX").
    std::string adNetwork;
    std::vector<std::string> mraidVersions;
};

}  // namespace sdk
