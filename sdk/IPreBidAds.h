#pragma once
// A pre-bid ad SDK: asks for a bid on a video slot before the mediation loads, so the mediation
// can weigh it (the answer goes into the mediation's extra parameters).

#include <functional>
#include <string>
#include <string_view>

#include "sdk/PreBidOptions.h"
#include "sdk/Service.h"

namespace sdk {

class IPreBidAds : public Service {
public:
    // `response` is the bid to hand on when `hasBid`, else the error.
    using BidCompletion = std::function<void(bool hasBid, const std::string& response)>;

    // `appId` is never logged.
    virtual void Initialize(std::string_view appId, const PreBidOptions& options) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void RequestVideo(std::string_view slotId, int width, int height,
                              BidCompletion onDone) = 0;
};

}  // namespace sdk
