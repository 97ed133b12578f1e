#pragma once
// What the two mediation adapters (MAXMediation, IronSourceMediation) share: one rewarded ad kept
// loaded, every load reported into AdsManager.RewardedAdCollection under the network key, failed
// loads retried after 2^min(6, failures in a row) seconds (a success starts again at 2), a
// reload after every close and show failure, and the reward and revenue handed over in the
// adapter's own frame step.
//
// The reward runs only once the network granted it and its ad has closed, whichever of the two
// came last: a reward, its animation or a screen change behind the ad would go unseen. Each
// paid impression sends "ad_impression" (ad_platform, ad_source, ad_unit_name, ad_format,
// currency, value) and an ad-revenue record plus the revenue event to attribution.

#include <string>

#include "core/Callback.h"
#include "services/MainThreadQueue.h"
#include "services/RewardedAdAdapter.h"

namespace sdk {
class IRewardedAdNetwork;
struct AdInfo;
}  // namespace sdk

class MediationAdapter : public RewardedAdAdapter {
public:
    int retryRewardedAttempt = 0;
    Callback<> OnRewardEarned;
    MainThreadQueue ExecuteOnMainThread;

    bool IsRewardedAdReady() const override;
    void ShowRewardedAd(Callback<> onCompleted) override;
    void LoadRewardedAd() override;
    void ShowTestTools() override;

    // Seconds before the next load after `failures` failed loads in a row: 2^min(6, failures).
    static float RetryDelay(int failures);

    void Update() override;
    void OnDestroy() override;

protected:
    // The SDK's names for what a revenue report carries.
    struct RevenueNames {
        const char* platform;     // "ad_platform"
        const char* attribution;  // the attribution record's source
    };

    // "max" or "ironSource": the SDK in the Services hub and the key in the revenue map.
    virtual const char* NetworkKey() const = 0;
    virtual RevenueNames Revenue() const = 0;

    sdk::IRewardedAdNetwork* Network() const;
    // Subscribes the rewarded notifications; the SDK is started by the adapter.
    void SubscribeRewarded();
    // The token of the attribution revenue event, from the settings asset.
    std::string revenueToken;
    std::string rewardedAdUnitId;

private:
    void OnLoaded(const sdk::AdInfo& ad);
    void OnLoadFailed(const std::string& error);
    void OnRewardReceived();
    void OnAdHidden();
    void OnRevenuePaid(const sdk::AdInfo& ad);
    void ReportRevenue(const sdk::AdInfo& ad);
    void GrantWhenClosed();

    bool isAdOpen = false;
    bool isRewardEarned = false;
};
