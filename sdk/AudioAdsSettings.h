#pragma once
// How the local audio-ad SDK behaves. Times are seconds of real time.

#include <string>

namespace sdk {

struct AudioAdsSettings {
    double initSeconds = 0.5;
    bool isInitFailing = false;
    // From a placement's creation, and from the end of each ad, until the next ad is available;
    // >= 0.
    double fillSeconds = 2.0;
    // Length of one audio ad; > 0.
    double adSeconds = 20.0;
    // What an impression pays, USD.
    double payableAmount = 0.002;
    std::string country = "ZZ";
};

}  // namespace sdk
