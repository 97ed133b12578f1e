/*
 * Keeps the push token, ad revenues and events in memory and logs a line for each call. The two
 * lists only grow, in call order, while a new token replaces the last one.
 */
#include "sdk/LocalAttribution.h"

#include "engine/log/Log.h"
#include "sdk/detail/Format.h"

namespace sdk {

void LocalAttribution::SetPushToken(std::string_view token) {
    pushToken = token;
    engine::LogInfo("Attribution: push token set");
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
    revenues.push_back(revenue);
    engine::LogInfo("Attribution: ad revenue " + detail::Money(revenue.revenue) + " " +
                    revenue.currency + " from " + revenue.source + " (" + revenue.network + " / " +
                    revenue.adUnit + " / " + revenue.placement + ")");
}

void LocalAttribution::TrackEvent(const AttributionEvent& event) {
    events.push_back(event);
    std::string line = "Attribution: event " + event.token;
    // Revenue is optional; without it the line ends at the event token, with no amount or
    // currency.
    if (event.revenue)
        line += " with revenue " + detail::Money(*event.revenue) + " " + event.currency;
    engine::LogInfo(line);
}

}  // namespace sdk
