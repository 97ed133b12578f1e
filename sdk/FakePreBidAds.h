#pragma once
// The pre-bid SDK for tests of the game: records the start and the requests, answers a request
// when the test says so.

#include <string>
#include <vector>

#include "sdk/IPreBidAds.h"

namespace sdk {

class FakePreBidAds final : public IPreBidAds {
public:
    struct Request {
        std::string slotId;
        int width = 0;
        int height = 0;
    };

    void Initialize(std::string_view appId, const PreBidOptions& options) override;
    bool IsInitialized() const override { return isInitialized; }
    void RequestVideo(std::string_view slotId, int width, int height,
                      BidCompletion onDone) override;

    // Answers the oldest open request.
    void FinishRequest(bool hasBid, const std::string& response);

    const PreBidOptions& Options() const { return options; }
    const std::string& AppId() const { return appId; }
    const std::vector<Request>& Requests() const { return requests; }
    size_t OpenRequests() const { return open.size(); }

private:
    PreBidOptions options;
    std::string appId;
    std::vector<Request> requests;
    std::vector<BidCompletion> open;
    bool isInitialized = false;
};

}  // namespace sdk
