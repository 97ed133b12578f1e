#pragma once
// One paid ad impression as the attribution service records it.

#include <string>

namespace sdk {

struct AdRevenue {
    // The mediation SDK the impression came through ("applovin_max_sdk", "ironsource_sdk").
    std::string source;
    double revenue = 0.0;
    std::string currency = "USD";
    std::string network;
    std::string adUnit;
    std::string placement;
};

}  // namespace sdk
