#pragma once
// A rewarded-ad network for tests of the game's ad code: it records every call and answers only
// when the test acts as the SDK (FinishInitialize, FinishLoad, FinishShow, ...). The answers run
// at once, inside that call, as an SDK's notifications arrive outside the frame step.

#include <map>
#include <string>
#include <vector>

#include "sdk/IRewardedAdNetwork.h"

namespace sdk {

class FakeRewardedAdNetwork final : public IRewardedAdNetwork {
public:
    explicit FakeRewardedAdNetwork(std::string key, std::string networkName = "Fake");

    const std::string& Key() const override { return key; }
    void SetEvents(RewardedAdEvents newEvents) override { events = std::move(newEvents); }
    void Initialize(std::string_view appKey, InitCompletion onDone) override;
    bool IsInitialized() const override { return isInitialized; }
    void LoadRewardedAd(std::string_view adUnitId) override;
    bool IsRewardedAdReady() const override { return isLoaded && !isShowing; }
    void ShowRewardedAd(std::string_view placement, ShowCompletion onDone) override;
    void SetPaused(bool paused) override { pausedStates.push_back(paused); }
    void SetExtraParameter(std::string_view name, std::string_view value) override;
    void SetMetaData(std::string_view name, std::string_view value) override;
    void ShowTestTools() override { ++testToolCalls; }

    // The SDK's side.
    void FinishInitialize(bool isReady = true, const std::string& error = {});
    // The pending load (or, without one, a fresh fill) gets an ad of this revenue.
    void FinishLoad(double revenue);
    void FailLoad(const std::string& error = "No fill");
    // Ends the pending show: Rewarded and ClosedEarly display it first (with its revenue);
    // Failed reports a display failure. The loaded ad is used up either way.
    void FinishShow(AdShowResult result);
    // Only the notification, as a reward that arrives on its own.
    void SendReward();
    void SetReady(bool isReady) { isLoaded = isReady; }

    // What the game asked for.
    int InitializeCalls() const { return initializeCalls; }
    int LoadCalls() const { return loadCalls; }
    int ShowCalls() const { return showCalls; }
    int TestToolCalls() const { return testToolCalls; }
    bool IsLoading() const { return isLoading; }
    bool IsShowing() const { return isShowing; }
    const std::string& LastAppKey() const { return lastAppKey; }
    const std::string& LastAdUnitId() const { return lastAdUnitId; }
    const std::string& LastPlacement() const { return lastPlacement; }
    const std::vector<bool>& PausedStates() const { return pausedStates; }
    const std::map<std::string, std::string, std::less<>>& ExtraParameters() const {
        return extras;
    }
    const AdInfo& LoadedAd() const { return loadedAd; }

private:
    std::string key;
    std::string networkName;
    RewardedAdEvents events;
    InitCompletion initDone;
    ShowCompletion showDone;
    AdInfo loadedAd;
    std::string lastAppKey;
    std::string lastAdUnitId;
    std::string lastPlacement;
    std::vector<bool> pausedStates;
    std::map<std::string, std::string, std::less<>> extras;
    int initializeCalls = 0;
    int loadCalls = 0;
    int showCalls = 0;
    int testToolCalls = 0;
    bool isInitialized = false;
    bool isLoading = false;
    bool isLoaded = false;
    bool isShowing = false;
};

}  // namespace sdk
