/*
 * Brings one mediation SDK from its settings to its first rewarded load. LoadAdsSettings has to
 * run before Initialize, which hands the copied key and pre-bid id on. Control then moves through
 * callbacks: the SDK's answer leads to OnSdkInitialized, and PrepareRewardedAds subscribes and
 * starts the load. Later loads and notifications run in MediationAdapter.
 */
#include "services/MAXMediation.h"

#include "engine/log/Log.h"
#include "sdk/IPreBidAds.h"
#include "sdk/IRewardedAdNetwork.h"
#include "sdk/Services.h"
#include "services/AdsSettings.h"

void MAXMediation::LoadAdsSettings() {
    const AdsSettings settings = AdsSettings::Load(SettingsPath);
    maxSdkKey = settings.Text("maxSdkKey");
    rewardedAdUnitId = settings.Text("androidRewardedAdUnitID");
    preBidAppId = settings.Text("preBidAppID");
    preBidRewardedSlotId = settings.Text("preBidRewardedSlotID");
    revenueToken = settings.Text("adRevenueToken");
}

void MAXMediation::Initialize() {
    sdk::Services* services = sdk::Services::Current();
    sdk::IRewardedAdNetwork* network = Network();
    // isInitialized turns true only after a successful start, so a failed one leaves the way open
    // for another call.
    if (isInitialized || !services || !network) return;
    services->PreBid().Initialize(preBidAppId, {.isTesting = false,
                                                .isLogging = true,
                                                .isUsingGeolocation = true,
                                                .mraidPolicy = "CUSTOM",
                                                .adNetwork = "MAX",
                                                .mraidVersions = {"1.0", "2.0", "3.0"}});
    engine::Ref<MAXMediation> self(this);
    network->Initialize(maxSdkKey, [self](bool isReady, const std::string& error) {
        if (!self) return;
        if (!isReady) {
            engine::LogError("MAX: SDK initialisation failed: " + error);
            return;
        }
        self.Get()->OnSdkInitialized();
    });
}

void MAXMediation::OnSdkInitialized() {
    engine::LogInfo("MAX SDK Initialized");
    isInitialized = true;
    PrepareRewardedAds();
}

void MAXMediation::PrepareRewardedAds() {
    if (rewardedAdUnitId.empty()) return;
    // Subscribed before any load starts, so the answer to the first load finds its handlers.
    SubscribeRewarded();
    if (!isFirstRewardedVideoRequest) {
        LoadRewardedAd();
        return;
    }
    // Cleared before the request goes out, so a later call loads directly whatever became of the
    // bid.
    isFirstRewardedVideoRequest = false;
    engine::Ref<MAXMediation> self(this);
    sdk::Services::Current()->PreBid().RequestVideo(
        preBidRewardedSlotId, 320, 480, [self](bool hasBid, const std::string& response) {
            if (!self) return;
            // The extra is set before the load that should carry it; the load follows with or
            // without a bid.
            if (sdk::IRewardedAdNetwork* network = self->Network())
                network->SetExtraParameter(hasBid ? "amazon_ad_response" : "amazon_ad_error",
                                           response);
            self.Get()->LoadRewardedAd();
        });
}
