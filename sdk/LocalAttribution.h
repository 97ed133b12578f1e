#pragma once
// Attribution on one machine: every call is kept (for the state of a run) and logged; the push
// token is kept but never logged.

#include <string>
#include <vector>

#include "sdk/IAttribution.h"

namespace sdk {

class LocalAttribution final : public IAttribution {
public:
    void SetPushToken(std::string_view token) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;
    void TrackEvent(const AttributionEvent& event) override;

    bool HasPushToken() const { return !pushToken.empty(); }
    const std::string& PushToken() const { return pushToken; }
    const std::vector<AdRevenue>& Revenues() const { return revenues; }
    const std::vector<AttributionEvent>& Events() const { return events; }

private:
    std::string pushToken;
    std::vector<AdRevenue> revenues;
    std::vector<AttributionEvent> events;
};

}  // namespace sdk
