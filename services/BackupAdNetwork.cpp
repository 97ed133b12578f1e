/*
 * Connects the hub's "backup" network to the game's rewarded-ad adapter. LoadAdsSettings has to
 * run before Initialize, which uses the ids it reads. A successful start loads the first ad; a
 * show stores its reward action, and OnShowComplete queues the reward and the next load for Update
 * to run. Callbacks given to the network hold a Ref and check it, as the adapter may be gone when
 * they run.
 */
#include "services/BackupAdNetwork.h"

#include "engine/log/Log.h"
#include "sdk/AdShowResult.h"
#include "sdk/IRewardedAdNetwork.h"
#include "sdk/Services.h"
#include "services/AdsSettings.h"

void BackupAdNetwork::LoadAdsSettings() {
    const AdsSettings settings = AdsSettings::Load(SettingsPath);
    backupGameId = settings.Text("androidGameID");
    backupRewardedAdUnitId = settings.Text("androidRewardedAdUnitID");
}

// Looked up at each use and not stored, because the hub can change or disappear between calls.
sdk::IRewardedAdNetwork* BackupAdNetwork::Network() const {
    sdk::Services* services = sdk::Services::Current();
    return services ? services->RewardedNetwork("backup") : nullptr;
}

void BackupAdNetwork::Initialize() {
    sdk::IRewardedAdNetwork* network = Network();
    if (isInitialized || !network || network->IsInitialized()) return;
    // The handlers are set before the start, so they are in place for the load that the completion
    // requests.
    Subscribe(*network);
    engine::Ref<BackupAdNetwork> self(this);
    network->Initialize(backupGameId, [self](bool isReady, const std::string& error) {
        if (!self) return;
        if (!isReady) {
            engine::LogError("Backup ad network initialization failed: " + error);
            return;
        }
        self.Get()->isInitialized = true;
        engine::LogInfo("Backup ad network initialized; loading " + self->backupRewardedAdUnitId);
        self.Get()->LoadRewardedAd();
    });
}

void BackupAdNetwork::Subscribe(sdk::IRewardedAdNetwork& network) {
    // The handlers keep their own copy of the id and do not touch the adapter, so they need no
    // check that it is alive.
    const std::string unit = backupRewardedAdUnitId;
    sdk::RewardedAdEvents events;
    events.onLoaded = [unit](const sdk::AdInfo&) { engine::LogInfo("Ad Loaded: " + unit); };
    events.onLoadFailed = [unit](const std::string& error) {
        engine::LogInfo("Error loading Ad Unit " + unit + ": " + error + " - no ad to show");
    };
    events.onDisplayed = [unit](const sdk::AdInfo&) {
        engine::LogInfo("Start Show Ad Unit " + unit);
    };
    events.onClicked = [unit](const sdk::AdInfo&) { engine::LogInfo("Click Ad Unit " + unit); };
    events.onDisplayFailed = [unit](const std::string& error) {
        engine::LogInfo("Error showing Ad Unit " + unit + ": " + error + " - nothing shown");
    };
    network.SetEvents(std::move(events));
}

bool BackupAdNetwork::IsRewardedAdReady() const {
    const sdk::IRewardedAdNetwork* network = Network();
    return network && network->IsRewardedAdReady();
}

void BackupAdNetwork::ShowRewardedAd(Callback<> onCompleted) {
    // Replaces a reward action still stored from an earlier show. It is stored even when there is
    // no network, and then nothing runs it.
    OnRewardEarned = std::move(onCompleted);
    sdk::IRewardedAdNetwork* network = Network();
    if (!network) return;
    engine::LogInfo(backupRewardedAdUnitId);
    engine::Ref<BackupAdNetwork> self(this);
    network->ShowRewardedAd(backupRewardedAdUnitId, [self](sdk::AdShowResult result) {
        if (self) self.Get()->OnShowComplete(result);
    });
}

void BackupAdNetwork::OnShowComplete(sdk::AdShowResult result) {
    // A failed show queues neither a reward nor a new load.
    if (result == sdk::AdShowResult::Failed) return;
    engine::LogInfo("Complete Show Ad Unit " + backupRewardedAdUnitId);
    engine::Ref<BackupAdNetwork> self(this);
    if (result == sdk::AdShowResult::Rewarded) {
        engine::LogInfo("Backup ad network: rewarded show completed");
        // Queued, so the reward runs from Update and not inside the network's callback.
        ExecuteOnMainThread.push_back([self] {
            if (!self) return;
            // Moved out and cleared before it runs: the reward may ask for another ad, and
            // clearing afterwards would wipe the action that request has just stored.
            Callback<> reward = std::move(self.Get()->OnRewardEarned);
            self.Get()->OnRewardEarned = nullptr;
            reward();
        });
    }
    // Queued behind the reward, if there is one. A show that was neither failed nor rewarded
    // queues only this load.
    ExecuteOnMainThread.push_back([self] {
        if (self) self.Get()->LoadRewardedAd();
    });
}

void BackupAdNetwork::LoadRewardedAd() {
    sdk::IRewardedAdNetwork* network = Network();
    if (!network || !network->IsInitialized()) return;
    network->LoadRewardedAd(backupRewardedAdUnitId);
}

void BackupAdNetwork::Update() {
    RunQueued(ExecuteOnMainThread);
}

void BackupAdNetwork::OnDestroy() {
    // Empty events detach the handlers from a network that may live on after this adapter.
    if (sdk::IRewardedAdNetwork* network = Network()) network->SetEvents({});
}
