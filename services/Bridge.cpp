/*
 * The game's single entry to ads, analytics events, cross promotion and web pages. Most calls
 * depend on whether a Services hub exists: with one, ads go to AdsManager and events to the
 * analytics service; without one, rewards are granted or dropped on the spot and events are
 * appended to a local file. Events pass through a queue that Update drains once analytics is
 * ready, so they keep their order.
 */
#include "services/Bridge.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/net/OpenURL.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/IAnalytics.h"
#include "sdk/Services.h"
#include "services/AdsManager.h"
#include "services/CrossAdsManager.h"
#include "services/RewardedAdAdapter.h"
#include "services/ServicesManager.h"

namespace {

// These two live outside the object, so one folder and one handler serve the whole program.
std::filesystem::path standInDataDir;
std::function<void(const std::string&)> testCaseHandler;

// Without the Services hub the events are written at once, as a ready analytics service would.
void AppendStandInEvent(std::string_view eventName) {
    // With no folder set, the event is dropped silently.
    if (standInDataDir.empty()) return;
    std::ofstream out(standInDataDir / "analytics.jsonl", std::ios::app);
    if (!out) {
        engine::LogWarning("analytics.jsonl in " + standInDataDir.string() +
                           ": cannot append event " + std::string(eventName));
        return;
    }
    // One JSON object per line: SendEventLoadLevel(7) leads to a line whose event is
    // "LevelLoaded_07" and whose params are empty.
    nlohmann::json line{{"time", engine::Clock::Main().Time()},
                        {"event", eventName},
                        {"params", nlohmann::json::object()}};
    out << line.dump() << '\n';
}

}  // namespace

void Bridge::SetDataDir(std::filesystem::path dir) {
    standInDataDir = std::move(dir);
}

void Bridge::SetTestCaseHandler(std::function<void(const std::string&)> handler) {
    testCaseHandler = std::move(handler);
}

void Bridge::SetApplicationQuitting(bool quitting) {
    SingletonRegistry::SetQuitting(Kind(), quitting);
}

void Bridge::ShowRewardedAd(Callback<> onCompleted) {
    engine::LogInfo("Show Rewarded Ad");
    if (!sdk::Services::Current()) {
        // The reward runs inside this call, unlike the path through AdsManager, which handles the
        // request in a later step. With the flag off, the action is dropped.
        if (isLocalRewardGrantedAtOnce) onCompleted();
        return;
    }
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowRewardedAd(std::move(onCompleted));
}

bool Bridge::IsRewardedAdReady() const {
    // Without the Services hub there is no network to ask, and asking would make an AdsManager
    // that the hub's own would then have to give way to.
    if (!sdk::Services::Current()) return false;
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return false;
    // Only the two mediation networks are asked. The backup network is not counted, so false does
    // not rule out that a request ends up there.
    if (RewardedAdAdapter* max = ads->max.Get(); max && max->IsRewardedAdReady()) return true;
    RewardedAdAdapter* ironSource = ads->ironSource.Get();
    return ironSource && ironSource->IsRewardedAdReady();
}

void Bridge::SendEventToFirebase(std::string_view eventName) {
    // The name is copied because the action may run frames later, when the caller's text is gone.
    // The hub is looked up on delivery: an event queued under a hub that has since gone is written
    // to the file.
    LogEventFirebaseOnMainThread.push_back([name = std::string(eventName)] {
        if (sdk::Services* services = sdk::Services::Current())
            services->Analytics().LogEvent(name);
        else
            AppendStandInEvent(name);
        engine::LogInfo(name);
    });
    // Without a hub there is nothing to wait for, so the whole queue is delivered now, older
    // events first.
    if (!sdk::Services::Current()) DeliverQueuedEvents();
}

void Bridge::SendEventLoadLevel(int lv) {
    engine::LogInfo("Load Level " + LevelNumber(lv));
    SendEventToFirebase("LevelLoaded_" + LevelNumber(lv));
}

// Accepts the call and sends nothing.
void Bridge::SendEventLoadLevelAdjust(int /*lv*/) {}

void Bridge::SendEventShowHint(int lv) {
    engine::LogInfo("Hint Level " + LevelNumber(lv));
    SendEventToFirebase("Hint_" + LevelNumber(lv));
}

void Bridge::SendEventUnlockLevelByAd(int lv) {
    engine::LogInfo("Unlock Level by Ad " + LevelNumber(lv));
    SendEventToFirebase("UnlockLevelByAd_" + LevelNumber(lv));
}

bool Bridge::IsFirebaseReady() const {
    // Without a hub the events go to the file, which needs no start-up, so this counts as ready.
    if (!sdk::Services::Current()) return true;
    const ServicesManager* manager = ServicesManager::Instance();
    return manager && manager->IsFirebaseInitialized();
}

void Bridge::ShowCrossAds(engine::RectTransform& container, float scale, float delayShow) {
    // The scale is set and the placeholder removed even when there is no CrossAdsManager to fill
    // the container.
    container.GetTransform().SetLocalScale(scale);
    // The placeholder picture goes now, not at the end of the frame.
    if (engine::Image* placeholder = container.GetGameObject().GetComponent<engine::Image>()) {
        placeholder->SetEnabled(false);
        container.GetScene().Destroy(placeholder);
    }
    if (CrossAdsManager* crossAds = CrossAdsManager::Instance())
        crossAds->ShowCrossAds(container, delayShow);
}

// The container is ignored: the manager is told to hide without being told where.
void Bridge::HideCrossAds(engine::RectTransform* /*container*/) {
    if (CrossAdsManager* crossAds = CrossAdsManager::Instance()) crossAds->HideCrossAds();
}

void Bridge::OpenRate() {
    engine::OpenURL(StorePageAddress);
}

void Bridge::OpenLink(std::string_view url) {
    engine::OpenURL(url);
}

void Bridge::PrivacyPolicy() {
    engine::OpenURL(PrivacyPolicyAddress);
}

void Bridge::TermsOfService() {
    engine::OpenURL(TermsOfServiceAddress);
}

void Bridge::SetTestCaseID(const std::string& id) {
    // Without a handler the id is ignored.
    if (testCaseHandler) testCaseHandler(id);
}

std::string Bridge::LevelNumber(int lv) {
    // Pads to two digits: 7 gives "07", 12 gives "12" and 100 gives "100". The event names are
    // built from this text, so changing it changes the names that analytics receives.
    return lv < 10 ? "0" + std::to_string(lv) : std::to_string(lv);
}

void Bridge::Update() {
    DeliverQueuedEvents();
}

void Bridge::DeliverQueuedEvents() {
    // Readiness is checked again before each event. While it is false the events stay queued in
    // order for a later Update.
    while (!LogEventFirebaseOnMainThread.empty() && IsFirebaseReady()) {
        // Taken off the queue before it runs, so an action that leads back into this method cannot
        // be run twice.
        std::function<void()> action = std::move(LogEventFirebaseOnMainThread.front());
        LogEventFirebaseOnMainThread.pop_front();
        action();
    }
}
