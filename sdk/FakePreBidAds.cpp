/*
 * Logs each video request and queues its callback, which FinishRequest answers one at a time,
 * oldest first.
 */
#include "sdk/FakePreBidAds.h"

namespace sdk {

void FakePreBidAds::Initialize(std::string_view id, const PreBidOptions& startOptions) {
    appId = id;
    options = startOptions;
    isInitialized = true;
}

void FakePreBidAds::RequestVideo(std::string_view slotId, int width, int height,
                                 BidCompletion onDone) {
    requests.push_back({std::string(slotId), width, height});
    open.push_back(std::move(onDone));
}

void FakePreBidAds::FinishRequest(bool hasBid, const std::string& response) {
    if (open.empty()) return;
    // Taken out of the queue before it runs, so the callback can request another video.
    BidCompletion done = std::move(open.front());
    open.erase(open.begin());
    if (done) done(hasBid, response);
}

}  // namespace sdk
