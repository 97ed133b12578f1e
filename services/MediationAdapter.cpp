/*
 * Runs the rewarded ad cycle shared by the mediation adapters: load, show, close, reward, reload.
 * SubscribeRewarded routes the network's notifications to the private handlers, which keep their
 * state in isAdOpen, isRewardEarned and the retry counter. Rewards and revenue reports are put in
 * ExecuteOnMainThread and run from Update, while loads are started straight from the handlers. A
 * derived adapter supplies the key, the revenue names and the ad unit id, and calls
 * SubscribeRewarded itself.
 */
#include "services/MediationAdapter.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "engine/time/Routine.h"
#include "sdk/IAnalytics.h"
#include "sdk/IAttribution.h"
#include "sdk/IRewardedAdNetwork.h"
#include "sdk/Services.h"
#include "sdk/detail/Format.h"
#include "services/AdsManager.h"

namespace {

// The Ref is taken by value so that it lives in the coroutine through the wait; if the adapter is
// gone by then, no load happens.
engine::Routine LoadAfter(engine::Ref<MediationAdapter> adapter, float seconds) {
    co_await engine::WaitUnscaled(seconds);
    if (adapter) adapter.Get()->LoadRewardedAd();
}

}  // namespace

// Looked up anew on each call and null without a hub, so callers test the result before using it.
sdk::IRewardedAdNetwork* MediationAdapter::Network() const {
    sdk::Services* services = sdk::Services::Current();
    return services ? services->RewardedNetwork(NetworkKey()) : nullptr;
}

void MediationAdapter::SubscribeRewarded() {
    sdk::IRewardedAdNetwork* network = Network();
    if (!network) return;
    // The handlers hold a Ref and test it on arrival, because a notification can come after the
    // adapter is destroyed.
    engine::Ref<MediationAdapter> self(this);
    sdk::RewardedAdEvents events;
    events.onLoaded = [self](const sdk::AdInfo& ad) {
        if (self) self.Get()->OnLoaded(ad);
    };
    events.onLoadFailed = [self](const std::string& error) {
        if (self) self.Get()->OnLoadFailed(error);
    };
    events.onRewardReceived = [self](const sdk::AdInfo&) {
        if (self) self.Get()->OnRewardReceived();
    };
    events.onDisplayFailed = [self](const std::string& error) {
        if (!self) return;
        // No ad is on screen after a failed show, so the open flag is dropped and a fresh ad is
        // requested.
        self.Get()->isAdOpen = false;
        engine::LogWarning(std::string(self->NetworkKey()) +
                           ": rewarded ad could not be shown: " + error);
        self.Get()->LoadRewardedAd();
    };
    events.onHidden = [self](const sdk::AdInfo&) {
        if (self) self.Get()->OnAdHidden();
    };
    events.onRevenuePaid = [self](const sdk::AdInfo& ad) {
        if (self) self.Get()->OnRevenuePaid(ad);
    };
    network->SetEvents(std::move(events));
}

void MediationAdapter::OnLoaded(const sdk::AdInfo& ad) {
    engine::LogInfo("OnRewardedAdLoaded");
    retryRewardedAttempt = 0;
    // The revenue is stored together with the scene clock's time of the load, under this network's
    // key.
    if (AdsManager* ads = AdsManager::Instance())
        ads->RewardedAdCollection.Set(NetworkKey(), {ad.revenue, GetScene().GetClock().Time()});
}

void MediationAdapter::OnLoadFailed(const std::string& error) {
    engine::LogInfo("OnRewardedAdLoadFailed: " + error);
    // Counted before the delay is worked out, so the first failure waits RetryDelay(1) = 2 s and
    // the third 8 s.
    ++retryRewardedAttempt;
    StartRoutine(LoadAfter(engine::Ref<MediationAdapter>(this), RetryDelay(retryRewardedAttempt)));
}

// If the ad is still open, GrantWhenClosed returns at once and the flag waits for OnAdHidden to
// call it again.
void MediationAdapter::OnRewardReceived() {
    engine::LogInfo("Rewarded ad received reward");
    isRewardEarned = true;
    GrantWhenClosed();
}

void MediationAdapter::OnAdHidden() {
    // Must come before GrantWhenClosed, which refuses to queue the reward while the ad counts as
    // open.
    isAdOpen = false;
    GrantWhenClosed();
    LoadRewardedAd();
}

void MediationAdapter::GrantWhenClosed() {
    if (!isRewardEarned || isAdOpen) return;
    // Clearing the flag keeps one earned reward from being queued twice when both notifications
    // reach this point.
    isRewardEarned = false;
    ExecuteOnMainThread.push_back([this] {
        // The callback is moved out and the member emptied before it runs, so a reward that calls
        // ShowRewardedAd can store a new callback without having it wiped afterwards.
        Callback<> reward = std::move(OnRewardEarned);
        OnRewardEarned = nullptr;
        if (reward) reward();
    });
}

void MediationAdapter::OnRevenuePaid(const sdk::AdInfo& ad) {
    // The ad data is captured by value, since the action runs after the notification has returned.
    ExecuteOnMainThread.push_back([this, ad] { ReportRevenue(ad); });
}

void MediationAdapter::ReportRevenue(const sdk::AdInfo& ad) {
    sdk::Services* services = sdk::Services::Current();
    if (!services) return;
    const RevenueNames names = Revenue();
    engine::LogInfo(std::string(names.platform) + " ad revenue " + sdk::detail::Money(ad.revenue) +
                    " USD from " + ad.networkName);
    services->Analytics().LogEvent("ad_impression", {{"ad_platform", std::string(names.platform)},
                                                     {"ad_source", ad.networkName},
                                                     {"ad_unit_name", ad.adUnitId},
                                                     {"ad_format", ad.format},
                                                     {"currency", std::string("USD")},
                                                     {"value", ad.revenue}});
    services->Attribution().TrackAdRevenue({.source = names.attribution,
                                            .revenue = ad.revenue,
                                            .network = ad.networkName,
                                            .adUnit = ad.adUnitId,
                                            .placement = ad.placement});
    services->Attribution().TrackEvent({.token = revenueToken, .revenue = ad.revenue});
}

float MediationAdapter::RetryDelay(int failures) {
    // The clamp bounds the wait at both ends: 0 failures give 1 s, 5 give 32 s, and 6 or 9 both
    // give 64 s.
    return std::pow(2.0f, static_cast<float>(std::clamp(failures, 0, 6)));
}

bool MediationAdapter::IsRewardedAdReady() const {
    const sdk::IRewardedAdNetwork* network = Network();
    return network && network->IsRewardedAdReady();
}

void MediationAdapter::ShowRewardedAd(Callback<> onCompleted) {
    OnRewardEarned = std::move(onCompleted);
    sdk::IRewardedAdNetwork* network = Network();
    if (!network) return;
    // Both flags are set before the network is asked to show, so a notification sent during that
    // call meets the new state; an earned flag left from an earlier show is dropped. The result
    // callback is empty because the subscribed events drive the outcome.
    isAdOpen = true;
    isRewardEarned = false;
    network->ShowRewardedAd("", [](sdk::AdShowResult) {});
}

void MediationAdapter::LoadRewardedAd() {
    sdk::IRewardedAdNetwork* network = Network();
    // Loads wait for a started SDK; a call before that does nothing and schedules no retry.
    if (!network || !network->IsInitialized()) return;
    engine::LogInfo("Load Rewarded Ad");
    network->LoadRewardedAd(rewardedAdUnitId);
}

void MediationAdapter::ShowTestTools() {
    if (sdk::IRewardedAdNetwork* network = Network()) network->ShowTestTools();
}

void MediationAdapter::Update() {
    RunQueued(ExecuteOnMainThread);
}

void MediationAdapter::OnDestroy() {
    // Replaces the handlers with an empty set, so the network no longer calls into this adapter.
    if (sdk::IRewardedAdNetwork* network = Network()) network->SetEvents({});
}
