#pragma once
// Notifications of a rewarded-ad network, as its SDK sends them. Any may be empty. Local
// networks send them in the Services frame step; a fake sends them when the test says so.
//
//   load:  onLoaded (and onAvailabilityChanged(true)) or onLoadFailed
//   show:  onDisplayed, onRevenuePaid (one per impression), onClicked (any number),
//          onRewardReceived (only when the ad ran to the end), onHidden
//          or, when nothing could be shown, onDisplayFailed

#include <functional>
#include <string>

#include "sdk/AdInfo.h"

namespace sdk {

struct RewardedAdEvents {
    std::function<void(const AdInfo&)> onLoaded;
    std::function<void(const std::string& error)> onLoadFailed;
    std::function<void(bool isAvailable)> onAvailabilityChanged;
    std::function<void(const AdInfo&)> onDisplayed;
    std::function<void(const std::string& error)> onDisplayFailed;
    std::function<void(const AdInfo&)> onRevenuePaid;
    std::function<void(const AdInfo&)> onClicked;
    std::function<void(const AdInfo&)> onRewardReceived;
    std::function<void(const AdInfo&)> onHidden;
};

}  // namespace sdk
