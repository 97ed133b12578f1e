#pragma once
// The attribution service: where installs came from and what they earn.

#include <string_view>

#include "sdk/AdRevenue.h"
#include "sdk/AttributionEvent.h"
#include "sdk/Service.h"

namespace sdk {

class IAttribution : public Service {
public:
    // The messaging registration token, so the service can reach this install.
    virtual void SetPushToken(std::string_view token) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
};

}  // namespace sdk
