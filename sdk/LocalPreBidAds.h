#pragma once
// The pre-bid SDK on one machine: bids "local-bid:<slot>:<w>x<h>" after a short wait, with the
// configured rate.

#include <cstdint>

#include "engine/math/Random.h"
#include "sdk/IPreBidAds.h"
#include "sdk/PreBidSettings.h"
#include "sdk/detail/Schedule.h"

namespace sdk {

class LocalPreBidAds final : public IPreBidAds {
public:
    LocalPreBidAds(PreBidSettings settings, uint64_t seed) : settings(settings), random(seed) {}

    void Initialize(std::string_view appId, const PreBidOptions& options) override;
    bool IsInitialized() const override { return isInitialized; }
    void RequestVideo(std::string_view slotId, int width, int height,
                      BidCompletion onDone) override;
    void Tick(double seconds) override { schedule.Advance(seconds); }

private:
    PreBidSettings settings;
    engine::Random random;
    detail::Schedule schedule;
    bool isInitialized = false;
};

}  // namespace sdk
