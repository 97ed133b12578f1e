#pragma once
// Stand-in adapter over one network of the Services hub until the networks' own adapters come:
// copies its key and ad unit from the settings asset, starts the network, keeps one rewarded ad
// loaded (a mediation network reports each load into AdsManager.RewardedAdCollection and retries
// failed loads after 2, 4, 8, ... 64 s; the backup network only logs), reloads after every show,
// and hands the reward over in its own frame step, only when the network granted it and the ad
// has closed: a reward, its animation or a screen change behind the ad would go unseen.

#include <deque>
#include <functional>
#include <string>

#include "core/Callback.h"
#include "services/RewardedAdAdapter.h"

namespace sdk {
class IRewardedAdNetwork;
struct AdInfo;
}  // namespace sdk

class LocalAdAdapter final : public RewardedAdAdapter {
public:
    // Authored: the network's key in the hub and in RewardedAdCollection ("max", "ironSource",
    // "backup"), its settings asset and the two fields read from it.
    std::string networkKey;
    std::string settingsPath;
    std::string appKeyField;
    std::string adUnitField;
    // Reports loads into the revenue map and retries failed loads.
    bool isMediation = true;

    int retryRewardedAttempt = 0;
    Callback<> OnRewardEarned;
    std::deque<std::function<void()>> ExecuteOnMainThread;

    void LoadAdsSettings() override;
    void Initialize() override;
    bool IsRewardedAdReady() const override;
    void ShowRewardedAd(Callback<> onCompleted) override;
    void LoadRewardedAd() override;
    void EnableTestSuite() override;
    void ShowTestTools() override;

    // Seconds before the next load after `failures` failed loads in a row: 2^min(6, failures).
    static float RetryDelay(int failures);

    void Update() override;
    void OnDestroy() override;

private:
    sdk::IRewardedAdNetwork* Network() const;
    void Subscribe(sdk::IRewardedAdNetwork& network);
    void OnLoaded(const sdk::AdInfo& ad);
    void OnLoadFailed(const std::string& error);
    void OnRewardReceived();
    void OnAdHidden();
    // Queues the reward once it is earned and the ad is gone, whichever of the two came last.
    void GrantWhenClosed();

    std::string appKey;
    std::string rewardedAdUnitId;
    bool isAdOpen = false;
    bool isRewardEarned = false;
};
