/*
 * Queues rewarded-ad requests and runs them in Update, where recorded revenue and adapter
 * readiness decide who shows the ad. AwakeService loads the adapters' settings and Start
 * initializes them, opening the test panel first in test mode. Adapters are optional, so each use
 * checks for null.
 */
#include "services/AdsManager.h"

#include <string>

#include "engine/assets/Prefab.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "sdk/RewardedAdOverlay.h"
#include "sdk/Services.h"
#include "services/RewardedAdAdapter.h"
#include "services/TestMode.h"

void AdsManager::AwakeService() {
    if (testMode && ironSource) ironSource->EnableTestSuite();
    for (RewardedAdAdapter* adapter : {max.Get(), ironSource.Get(), backupAdNetwork.Get()})
        if (adapter) adapter->LoadAdsSettings();
}

void AdsManager::Start() {
    // A duplicate stops here, so it neither opens a panel nor initializes the adapters.
    if (IsDuplicate()) return;
    if (testMode) OpenTestMode();
    for (RewardedAdAdapter* adapter : {max.Get(), ironSource.Get(), backupAdNetwork.Get()})
        if (adapter) adapter->Initialize();
}

void AdsManager::Update() {
    while (!ExecuteOnMainThread.empty()) {
        // Moved out and popped before it runs, so the action may push to the queue. What it pushes
        // runs in this same Update, so an action that always requeues itself would keep the loop
        // from ending.
        std::function<void()> action = std::move(ExecuteOnMainThread.front());
        ExecuteOnMainThread.pop_front();
        action();
    }
    if (isClosingAdsEarly) {
        sdk::Services* services = sdk::Services::Current();
        sdk::RewardedAdOverlay* overlay = services ? services->ActiveOverlay() : nullptr;
        // A video whose reward is already earned is not closed here.
        if (overlay && overlay->CanClose() && !overlay->IsRewardEarned()) overlay->Close();
    }
}

void AdsManager::ShowRewardedAd(Callback<> onCompleted) {
    engine::Ref<AdsManager> self(this);
    ExecuteOnMainThread.push_back([self, onCompleted = std::move(onCompleted)] {
        if (self) self->RunRewardedRequest(onCompleted);
    });
}

void AdsManager::RunRewardedRequest(const Callback<>& onCompleted) {
    if (RewardedAdCollection.IsEmpty()) {
        ShowThrough(backupAdNetwork.Get(), onCompleted);
        return;
    }
    const RevenueMap::Entry* best = nullptr;
    // The negated comparison lets a later entry win a tie: with 0.02 recorded for both, 0.02 >
    // 0.02 is false and best moves on. The map is not empty here, so best is set after the loop.
    for (const RevenueMap::Entry& entry : RewardedAdCollection.Entries())
        if (!best || !(best->second.revenue > entry.second.revenue)) best = &entry;
    if (best->first == MaxKey)
        ShowPreferring(max.Get(), ironSource.Get(), IronSourceKey, onCompleted);
    else if (best->first == IronSourceKey)
        ShowPreferring(ironSource.Get(), max.Get(), MaxKey, onCompleted);
}

void AdsManager::ShowPreferring(RewardedAdAdapter* preferred, RewardedAdAdapter* other,
                                const char* otherKey, const Callback<>& onCompleted) {
    if (preferred && preferred->IsRewardedAdReady()) {
        ShowThrough(preferred, onCompleted);
        const RevenueMap::Load* otherLoad = RewardedAdCollection.Find(otherKey);
        const double now = engine::Clock::Main().Time();
        // The load time must come from the same clock as now. With adTimeOut 30 and a load at 100,
        // the other network is left alone at 130 and reloaded at 130.5.
        if (other && otherLoad && now - otherLoad->loadTime > adTimeOut) other->LoadRewardedAd();
    } else if (other && other->IsRewardedAdReady()) {
        ShowThrough(other, onCompleted);
    } else {
        ShowThrough(backupAdNetwork.Get(), onCompleted);
    }
}

void AdsManager::ShowThrough(RewardedAdAdapter* adapter, const Callback<>& onCompleted) {
    // Without an adapter nothing is shown and onCompleted is not called.
    if (adapter) adapter->ShowRewardedAd(onCompleted);
}

void AdsManager::OnOpenMAXTestMode() {
    if (max) max->ShowTestTools();
}

void AdsManager::OnOpenISTestMode() {
    if (ironSource) ironSource->ShowTestTools();
}

void AdsManager::OpenTestMode() {
    engine::GameObject* panel = engine::Prefab::Instantiate(engine::Prefab::Load(TestModePath),
                                                            GetScene(), &GetGameObject());
    TestMode* testPanel = panel ? panel->GetComponent<TestMode>() : nullptr;
    if (!testPanel) {
        engine::LogError(std::string(TestModePath) + ": no TestMode panel; test mode has no panel");
        // Removes the instantiated object, which is of no use without its TestMode component.
        if (panel) GetScene().Destroy(panel);
        return;
    }
    panel->SetName(TestModePath);
    engine::Ref<AdsManager> self(this);
    // Buttons are optional, and a missing one is skipped. The listener copies self and action
    // because it runs after this method has returned, and it checks self in case the manager is
    // gone by then.
    auto connect = [&](engine::GameObject* buttonObject, void (AdsManager::*action)()) {
        engine::Button* button =
            buttonObject ? buttonObject->GetComponent<engine::Button>() : nullptr;
        if (button)
            button->OnClick().AddListener([self, action] {
                if (self) (self.Get()->*action)();
            });
    };
    connect(testPanel->btnShowMAXMediationDebugger, &AdsManager::OnOpenMAXTestMode);
    connect(testPanel->btnShowIronSourceTestSuite, &AdsManager::OnOpenISTestMode);
    testPanel->OnOpen();
}
