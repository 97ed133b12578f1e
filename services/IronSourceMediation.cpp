/*
 * Starts one mediation network from its settings asset and passes pause changes on to it.
 * LoadAdsSettings has to run before Initialize, which hands over appKey; rewarded events and the
 * first load wait until the network reports success. When Network() gives null, these calls do
 * nothing.
 */
#include "services/IronSourceMediation.h"

#include "engine/log/Log.h"
#include "sdk/IRewardedAdNetwork.h"
#include "services/AdsSettings.h"

void IronSourceMediation::LoadAdsSettings() {
    const AdsSettings settings = AdsSettings::Load(SettingsPath);
    appKey = settings.Text("androidAppKey");
    rewardedAdUnitId = settings.Text("androidRewardedAdUnitID");
    revenueToken = settings.Text("adRevenueToken");
}

void IronSourceMediation::Initialize() {
    sdk::IRewardedAdNetwork* network = Network();
    if (!network || network->IsInitialized()) return;
    engine::Ref<IronSourceMediation> self(this);
    network->Initialize(appKey, [self](bool isReady, const std::string& error) {
        if (!self) return;
        if (!isReady) {
            engine::LogError("ironSource: initialisation failed: " + error);
            return;
        }
        engine::LogInfo("ironSource: initialisation complete");
        // Subscribed before the load, so that the handlers are in place when its result arrives.
        self.Get()->SubscribeRewarded();
        self.Get()->LoadRewardedAd();
    });
}

void IronSourceMediation::EnableTestSuite() {
    if (sdk::IRewardedAdNetwork* network = Network())
        network->SetMetaData("is_test_suite", "enable");
}

void IronSourceMediation::OnApplicationPause(bool paused) {
    if (sdk::IRewardedAdNetwork* network = Network()) network->SetPaused(paused);
}
