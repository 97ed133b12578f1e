/*
 * Builds the outside services of a run, hands them out and steps them. The constructor fills every
 * slot through BuildFakes or BuildLocal and only then makes the hub the current one. The setters
 * go through Replace, which refuses null, so the accessors that dereference a slot always find a
 * service there. A replaced service moves to the retired list and lives until the next Update,
 * which clears that list, polls HTTP and then ticks a snapshot of the services.
 */
#include "sdk/Services.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Scene.h"
#include "sdk/FakeAnalytics.h"
#include "sdk/FakeAudioAds.h"
#include "sdk/FakeMessaging.h"
#include "sdk/FakePreBidAds.h"
#include "sdk/FakeRemoteConfig.h"
#include "sdk/FakeRewardedAdNetwork.h"
#include "sdk/FakeSocial.h"
#include "sdk/LocalAnalytics.h"
#include "sdk/LocalAttribution.h"
#include "sdk/LocalAudioAds.h"
#include "sdk/LocalMessaging.h"
#include "sdk/LocalPreBidAds.h"
#include "sdk/LocalRemoteConfig.h"
#include "sdk/LocalRewardedAdNetwork.h"
#include "sdk/LocalSocial.h"

namespace sdk {
namespace {

// The one shared pointer behind Current(). It is returned by reference so that the constructor and
// destructor can write it.
Services*& CurrentHub() {
    static Services* current = nullptr;
    return current;
}

// Distinct, repeatable random sources per service from the one seed of the run.
uint64_t Mix(uint64_t seed, uint64_t salt) {
    // Unsigned arithmetic wraps, so every seed is valid. For one seed, different salts give
    // different results; a seed of 0 gives the salt itself.
    return seed * 0x9E3779B97F4A7C15ULL + salt;
}

}  // namespace

Services::Services(engine::Scene& scene, const ServiceSettings& settings,
                   std::filesystem::path dataDir)
    : http(std::make_unique<engine::HttpClient>()), implementation(settings.implementation) {
    if (implementation == ServiceSettings::Implementation::Fake)
        BuildFakes(settings);
    else
        BuildLocal(scene, settings, dataDir);
    // Done last, so the hub becomes current only once its services exist. The hub it displaces is
    // remembered for the destructor.
    previous = std::exchange(CurrentHub(), this);
}

Services::~Services() {
    // With hub A and then hub B installed, destroying B makes A current again.
    if (CurrentHub() == this) CurrentHub() = previous;
}

Services& Services::Install(engine::Scene& scene, const ServiceSettings& settings,
                            std::filesystem::path dataDir) {
    // The new settings and dataDir are ignored in this case; the caller gets the hub as it was
    // first built.
    if (Services* existing = scene.GetSystem<Services>()) {
        engine::LogWarning("Services are already installed in this scene; keeping them");
        return *existing;
    }
    return *scene.AddSystem(std::make_unique<Services>(scene, settings, std::move(dataDir)));
}

Services* Services::Current() {
    return CurrentHub();
}

void Services::BuildLocal(engine::Scene& scene, const ServiceSettings& settings,
                          const std::filesystem::path& dataDir) {
    // Messaging, audio ads and pre-bid get salts 101, 102 and 103 in that order. Reordering these
    // lines changes their random sequences for a given seed.
    uint64_t salt = 100;
    for (const auto& [key, network] : settings.rewardedNetworks) {
        // The settings are const, so a copy takes the mixed seed. The network's own seed serves as
        // the salt: two networks with equal seeds in the settings end up with equal seeds here.
        AdNetworkSettings own = network;
        own.seed = Mix(settings.seed, network.seed);
        networks[key] = std::make_unique<LocalRewardedAdNetwork>(key, own);
    }
    // The clock callback keeps a reference to the scene, so the scene must outlive the analytics.
    auto local = std::make_unique<LocalAnalytics>(
        settings.analytics, dataDir, [&scene] { return scene.GetClock().UnscaledTime(); });
    // The outbox needs both an address to send to and a folder for its file. It is given the hub's
    // HTTP client, so it must not outlive that client.
    if (!settings.analytics.collectorUrl.empty() && !dataDir.empty())
        local->SetOutbox(std::make_unique<AnalyticsOutbox>(
            settings.analytics, dataDir / "analytics-outbox.jsonl", *http));
    analytics = std::move(local);
    remoteConfig = std::make_unique<LocalRemoteConfig>(settings.remoteConfig, *http);
    messaging = std::make_unique<LocalMessaging>(settings.messaging, Mix(settings.seed, ++salt));
    attribution = std::make_unique<LocalAttribution>();
    social = std::make_unique<LocalSocial>(settings.social);
    audioAds = std::make_unique<LocalAudioAds>(settings.audioAds, Mix(settings.seed, ++salt));
    preBid = std::make_unique<LocalPreBidAds>(settings.preBid, Mix(settings.seed, ++salt));
}

void Services::BuildFakes(const ServiceSettings& settings) {
    for (const auto& [key, network] : settings.rewardedNetworks)
        networks[key] = std::make_unique<FakeRewardedAdNetwork>(key, network.networkName);
    analytics = std::make_unique<FakeAnalytics>();
    remoteConfig = std::make_unique<FakeRemoteConfig>();
    messaging = std::make_unique<FakeMessaging>();
    // Attribution only takes calls: the local one keeps them all and serves as the fake.
    attribution = std::make_unique<LocalAttribution>();
    social = std::make_unique<FakeSocial>();
    audioAds = std::make_unique<FakeAudioAds>();
    preBid = std::make_unique<FakePreBidAds>();
}

// The hub keeps ownership. After SetRewardedNetwork puts another network under the same key, the
// old pointer is good only until the next Update.
IRewardedAdNetwork* Services::RewardedNetwork(std::string_view key) const {
    auto it = networks.find(key);
    return it == networks.end() ? nullptr : it->second.get();
}

// The keys come out in sorted order, as the map holds them.
std::vector<std::string> Services::RewardedNetworkKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, network] : networks)
        keys.push_back(key);
    return keys;
}

template <typename T>
void Services::Replace(std::unique_ptr<T>& slot, std::unique_ptr<T> service) {
    // A null service is ignored and the present one stays, which keeps the slot usable.
    if (!service) return;
    // The one replaced may be running the completion that replaces it: it goes next frame.
    retired.push_back(std::move(slot));
    slot = std::move(service);
}

void Services::SetRewardedNetwork(std::unique_ptr<IRewardedAdNetwork> network) {
    if (!network) return;
    // Read before the call below: network is moved from there, and the order in which arguments
    // are set up is not fixed. A key not seen before gets an empty slot, which Replace then fills.
    std::string key = network->Key();
    Replace(networks[key], std::move(network));
}

void Services::SetAnalytics(std::unique_ptr<IAnalytics> s) {
    Replace(analytics, std::move(s));
}
void Services::SetRemoteConfig(std::unique_ptr<IRemoteConfig> s) {
    Replace(remoteConfig, std::move(s));
}
void Services::SetMessaging(std::unique_ptr<IMessaging> s) {
    Replace(messaging, std::move(s));
}
void Services::SetAttribution(std::unique_ptr<IAttribution> s) {
    Replace(attribution, std::move(s));
}
void Services::SetSocial(std::unique_ptr<ISocial> s) {
    Replace(social, std::move(s));
}
void Services::SetAudioAds(std::unique_ptr<IAudioAds> s) {
    Replace(audioAds, std::move(s));
}
void Services::SetPreBid(std::unique_ptr<IPreBidAds> s) {
    Replace(preBid, std::move(s));
}

RewardedAdOverlay* Services::ActiveOverlay() const {
    // If several networks have an overlay up, the first in key order wins.
    for (const auto& [key, network] : networks)
        if (RewardedAdOverlay* overlay = network->Overlay()) return overlay;
    return nullptr;
}

void Services::Update(float /*dt*/, float unscaledDt) {
    // Cleared at the start, when the callbacks of the last Update have returned. Clearing after
    // the ticks could destroy a service replaced in this same frame too early for code that still
    // uses it.
    retired.clear();
    http->Poll();
    // A tick may run game code that adds or replaces services, so the loop walks a copy of the
    // pointers. A service replaced during the loop stays alive in the retired list and still gets
    // its tick; its successor is first ticked in the next frame.
    std::vector<Service*> all;
    for (const auto& [key, network] : networks)
        all.push_back(network.get());
    all.insert(all.end(), {analytics.get(), remoteConfig.get(), messaging.get(), attribution.get(),
                           social.get(), audioAds.get(), preBid.get()});
    for (Service* service : all)
        service->Tick(unscaledDt);
}

}  // namespace sdk
