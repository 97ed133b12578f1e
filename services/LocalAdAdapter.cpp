/*
 * Takes one rewarded-video network, found by networkKey, through loading, showing and paying out.
 * LoadAdsSettings has to run before Initialize, which uses the app key, subscribes the events and
 * starts the first load. The events then drive the rest: a closed ad loads the next one, and a
 * mediation adapter also loads again after a failed load or show. An earned reward waits until the
 * ad is closed and then goes through ExecuteOnMainThread, which Update empties.
 */
#include "services/LocalAdAdapter.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/Routine.h"
#include "sdk/IRewardedAdNetwork.h"
#include "sdk/Services.h"
#include "services/AdsManager.h"

namespace {

// The Ref is a by-value parameter and so lives in the coroutine's own frame. It is tested after
// the wait because the adapter may have been destroyed meanwhile.
engine::Routine LoadAfter(engine::Ref<LocalAdAdapter> adapter, float seconds) {
    co_await engine::WaitUnscaled(seconds);
    if (adapter) adapter.Get()->LoadRewardedAd();
}

// A text field of the settings asset; a missing or wrong one is logged and left empty.
std::string ReadSetting(const nlohmann::json& doc, const std::string& path,
                        const std::string& field) {
    auto it = doc.find(field);
    if (it != doc.end() && it->is_string()) return it->get<std::string>();
    engine::LogError(path + ": field " + field + " is missing or not a text; left empty");
    return {};
}

}  // namespace

void LocalAdAdapter::LoadAdsSettings() {
    const std::optional<std::string> text = engine::Assets::ReadText(settingsPath);
    if (!text) return;
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        engine::LogError(settingsPath + ": not a JSON object of ad settings; keys left empty");
        return;
    }
    appKey = ReadSetting(doc, settingsPath, appKeyField);
    rewardedAdUnitId = ReadSetting(doc, settingsPath, adUnitField);
}

// Looked up at each call and not stored, so callers get null whenever no hub is current and have
// to test for it.
sdk::IRewardedAdNetwork* LocalAdAdapter::Network() const {
    sdk::Services* services = sdk::Services::Current();
    return services ? services->RewardedNetwork(networkKey) : nullptr;
}

void LocalAdAdapter::Initialize() {
    sdk::IRewardedAdNetwork* network = Network();
    if (!network) {
        engine::LogError("LocalAdAdapter: no rewarded network '" + networkKey +
                         "' in the services; it stays silent");
        return;
    }
    if (network->IsInitialized()) return;
    // Comes before Initialize so that no event of the first load is missed.
    Subscribe(*network);
    engine::Ref<LocalAdAdapter> self(this);
    network->Initialize(appKey, [self](bool isReady, const std::string& error) {
        if (!self) return;
        if (!isReady) {
            engine::LogError(self->networkKey + ": initialisation failed: " + error);
            return;
        }
        engine::LogInfo(self->networkKey + ": SDK initialised");
        self.Get()->LoadRewardedAd();
    });
}

void LocalAdAdapter::Subscribe(sdk::IRewardedAdNetwork& network) {
    engine::Ref<LocalAdAdapter> self(this);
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
        self.Get()->isAdOpen = false;
        engine::LogWarning(self->networkKey + ": rewarded ad could not be shown: " + error);
        if (self->isMediation) self.Get()->LoadRewardedAd();
    };
    events.onHidden = [self](const sdk::AdInfo&) {
        if (self) self.Get()->OnAdHidden();
    };
    network.SetEvents(std::move(events));
}

void LocalAdAdapter::OnLoaded(const sdk::AdInfo& ad) {
    engine::LogInfo("OnRewardedAdLoaded");
    retryRewardedAttempt = 0;
    if (!isMediation) return;
    if (AdsManager* ads = AdsManager::Instance())
        ads->RewardedAdCollection.Set(networkKey, {ad.revenue, engine::Clock::Main().Time()});
}

void LocalAdAdapter::OnLoadFailed(const std::string& error) {
    engine::LogInfo("OnRewardedAdLoadFailed: " + error);
    if (!isMediation) return;
    // Counted before the delay is computed: the first failure waits 2 seconds, the second 4, and
    // from the sixth on the clamp holds it at 64. OnLoaded sets the count back to 0.
    ++retryRewardedAttempt;
    StartRoutine(LoadAfter(engine::Ref<LocalAdAdapter>(this), RetryDelay(retryRewardedAttempt)));
}

void LocalAdAdapter::OnRewardReceived() {
    engine::LogInfo("Rewarded ad received reward");
    isRewardEarned = true;
    GrantWhenClosed();
}

void LocalAdAdapter::OnAdHidden() {
    isAdOpen = false;
    GrantWhenClosed();
    // Every closed ad is followed by the next load.
    LoadRewardedAd();
}

// Called by both the reward and the close event, and whichever comes second gets through. If the
// reward comes first, isAdOpen is still true and this returns; the close then clears it and queues
// the payout. Resetting isRewardEarned keeps one reward from being queued twice.
void LocalAdAdapter::GrantWhenClosed() {
    if (!isRewardEarned || isAdOpen) return;
    isRewardEarned = false;
    ExecuteOnMainThread.push_back([this] {
        // Taken out and cleared before the call, so a reward that starts another ShowRewardedAd
        // does not have its new callback wiped.
        Callback<> reward = std::move(OnRewardEarned);
        OnRewardEarned = nullptr;
        reward();
    });
}

float LocalAdAdapter::RetryDelay(int failures) {
    return std::pow(2.0f, static_cast<float>(std::clamp(failures, 0, 6)));
}

bool LocalAdAdapter::IsRewardedAdReady() const {
    const sdk::IRewardedAdNetwork* network = Network();
    return network && network->IsRewardedAdReady();
}

void LocalAdAdapter::ShowRewardedAd(Callback<> onCompleted) {
    OnRewardEarned = std::move(onCompleted);
    sdk::IRewardedAdNetwork* network = Network();
    if (!network) return;
    // Both flags are set before the network is called, since its events may arrive during the
    // call. A reward flag left from an earlier ad is dropped here.
    isAdOpen = true;
    isRewardEarned = false;
    network->ShowRewardedAd("", [](sdk::AdShowResult) {});
}

void LocalAdAdapter::LoadRewardedAd() {
    sdk::IRewardedAdNetwork* network = Network();
    // A request made before initialisation is dropped, not remembered; the completion handler in
    // Initialize makes the first load.
    if (!network || !network->IsInitialized()) return;
    engine::LogInfo("Load Rewarded Ad");
    network->LoadRewardedAd(rewardedAdUnitId);
}

void LocalAdAdapter::EnableTestSuite() {
    if (sdk::IRewardedAdNetwork* network = Network())
        network->SetMetaData("is_test_suite", "enable");
}

void LocalAdAdapter::ShowTestTools() {
    if (sdk::IRewardedAdNetwork* network = Network()) network->ShowTestTools();
}

void LocalAdAdapter::Update() {
    while (!ExecuteOnMainThread.empty()) {
        // Moved out and popped before it runs, so an action may queue another one, which still
        // runs in this same pass.
        std::function<void()> action = std::move(ExecuteOnMainThread.front());
        ExecuteOnMainThread.pop_front();
        action();
    }
}

void LocalAdAdapter::OnDestroy() {
    // Replaces the handlers with empty ones, so the network stops calling into an adapter that is
    // going away.
    if (sdk::IRewardedAdNetwork* network = Network()) network->SetEvents({});
}
