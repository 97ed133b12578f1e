#pragma once
// The first mediation network (key "max"), settings in "AdsSettings/MAXSettings". Its very
// first rewarded load goes through a pre-bid video request (320 x 480) whose answer rides along
// as the "amazon_ad_response" (or "amazon_ad_error") extra; every later load goes straight.
// An empty rewarded ad unit id leaves the network without rewarded ads.

#include <string>

#include "services/MediationAdapter.h"

class MAXMediation final : public MediationAdapter {
public:
    static constexpr const char* SettingsPath = "AdsSettings/MAXSettings";

    bool isInitialized = false;
    bool isFirstRewardedVideoRequest = true;
    std::string maxSdkKey;
    std::string preBidAppId;
    std::string preBidRewardedSlotId;

    void LoadAdsSettings() override;
    void Initialize() override;
    void ShowMediationDebugger() { ShowTestTools(); }

protected:
    const char* NetworkKey() const override { return "max"; }
    RevenueNames Revenue() const override { return {"AppLovin", "applovin_max_sdk"}; }

private:
    void OnSdkInitialized();
    void PrepareRewardedAds();
};
