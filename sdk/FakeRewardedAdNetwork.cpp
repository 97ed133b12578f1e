/*
 * Simulates one ad's path from load to show, with the test supplying each outcome. FinishLoad
 * builds the ad and marks it loaded, ShowRewardedAd stores the completion, and FinishShow uses the
 * ad up, sends the notifications and calls that completion last. Flags change before anything is
 * sent, so handlers see the new state.
 */
#include "sdk/FakeRewardedAdNetwork.h"

#include <utility>

#include "sdk/detail/Emit.h"

namespace sdk {

using detail::Emit;

FakeRewardedAdNetwork::FakeRewardedAdNetwork(std::string k, std::string name)
    : key(std::move(k)), networkName(std::move(name)) {}

void FakeRewardedAdNetwork::Initialize(std::string_view appKey, InitCompletion onDone) {
    ++initializeCalls;
    lastAppKey = appKey;
    initDone = std::move(onDone);
}

void FakeRewardedAdNetwork::LoadRewardedAd(std::string_view adUnitId) {
    ++loadCalls;
    lastAdUnitId = adUnitId;
    isLoading = true;
}

void FakeRewardedAdNetwork::ShowRewardedAd(std::string_view placement, ShowCompletion onDone) {
    ++showCalls;
    lastPlacement = placement;
    showDone = std::move(onDone);
    isShowing = true;
}

void FakeRewardedAdNetwork::SetExtraParameter(std::string_view name, std::string_view value) {
    extras[std::string(name)] = std::string(value);
}

void FakeRewardedAdNetwork::SetMetaData(std::string_view name, std::string_view value) {
    // Shares the map with the extra parameters; the prefix keeps a name used in both apart, as "x"
    // and "meta:x".
    extras["meta:" + std::string(name)] = std::string(value);
}

void FakeRewardedAdNetwork::FinishInitialize(bool isReady, const std::string& error) {
    isInitialized = isReady;
    if (InitCompletion done = std::exchange(initDone, {})) done(isReady, error);
}

void FakeRewardedAdNetwork::FinishLoad(double revenue) {
    isLoading = false;
    isLoaded = true;
    loadedAd = AdInfo{.networkKey = key,
                      .networkName = networkName,
                      .adUnitId = lastAdUnitId,
                      .revenue = revenue};
    Emit(events.onLoaded, loadedAd);
    Emit(events.onAvailabilityChanged, true);
}

// An ad loaded earlier stays loaded.
void FakeRewardedAdNetwork::FailLoad(const std::string& error) {
    isLoading = false;
    Emit(events.onLoadFailed, error);
}

void FakeRewardedAdNetwork::FinishShow(AdShowResult result) {
    isShowing = false;
    bool wasLoaded = std::exchange(isLoaded, false);
    // A copy, because a handler below may cause a new load that overwrites loadedAd.
    AdInfo shown = loadedAd;
    shown.placement = lastPlacement;
    // Skipped when no ad was loaded, since availability does not change then.
    if (wasLoaded) Emit(events.onAvailabilityChanged, false);
    if (result == AdShowResult::Failed) {
        Emit(events.onDisplayFailed, std::string("show failed"));
    } else {
        Emit(events.onDisplayed, shown);
        Emit(events.onRevenuePaid, shown);
        if (result == AdShowResult::Rewarded) Emit(events.onRewardReceived, shown);
        Emit(events.onHidden, shown);
    }
    // Cleared before the call, so the completion can start the next show.
    if (ShowCompletion done = std::exchange(showDone, {})) done(result);
}

void FakeRewardedAdNetwork::SendReward() {
    // loadedAd outlives its show, so a late reward still describes that ad until the next load
    // finishes.
    AdInfo shown = loadedAd;
    shown.placement = lastPlacement;
    Emit(events.onRewardReceived, shown);
}

}  // namespace sdk
