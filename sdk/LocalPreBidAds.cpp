/*
 * Makes up a bid text from the slot and size, then decides once the wait is over whether to hand
 * it on or give an error.
 */
#include "sdk/LocalPreBidAds.h"

#include "engine/log/Log.h"

namespace sdk {

void LocalPreBidAds::Initialize(std::string_view /*appId*/, const PreBidOptions& options) {
    isInitialized = true;
    if (options.isLogging) engine::LogInfo("Pre-bid SDK: initialised for " + options.adNetwork);
}

void LocalPreBidAds::RequestVideo(std::string_view slotId, int width, int height,
                                  BidCompletion onDone) {
    std::string bid = "local-bid:" + std::string(slotId) + ":" + std::to_string(width) + "x" +
                      std::to_string(height);
    schedule.After(settings.answerSeconds, [this, bid, onDone] {
        if (!onDone) return;
        // Tested when the wait ends, so a request made shortly before Initialize can still get a
        // bid.
        if (!isInitialized) {
            onDone(false, "not initialised");
            return;
        }
        // With a bidRate of 0.8, a draw of 0.35 bids and one of 0.9 does not.
        bool hasBid = random.Value() < settings.bidRate;
        onDone(hasBid, hasBid ? bid : "no bid");
    });
}

}  // namespace sdk
