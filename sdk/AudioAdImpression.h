#pragma once
// One played audio ad as the audio-ad SDK reports it.

#include <string>

namespace sdk {

struct AudioAdImpression {
    std::string sessionId;
    std::string placementType = "AudioIconAd";
    std::string placementId;
    std::string country;
    // USD the impression pays.
    double payableAmount = 0.0;
    std::string transactionId;
    std::string customTag;
};

}  // namespace sdk
