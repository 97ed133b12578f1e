#pragma once
// The outside services of one game run, as a scene system: it builds each service as the
// settings say (local implementations, or scripted fakes for tests), hands them to the game, and
// steps them once a frame on real time (so ads and fetches go on while the game is time-scaled
// to 0). Every completion and notification of a service therefore runs on the main thread, in
// this system's Update, unless the service is a fake that a test drives.
//
//   auto& services = Services::Install(scene, ServiceSettings::Load(dataDir / "services.json"),
//                                      dataDir);
//   services.RewardedNetwork("max")->Initialize(key, ...);
//   Services::Current()->Analytics().LogEvent("LevelLoaded_07");
//
// The rewarded networks are keyed "max", "ironSource" and "backup" (and any others the settings
// add). Services::Current() is the most recently installed hub still alive.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneSystem.h"
#include "sdk/ServiceSettings.h"

namespace engine {
class HttpClient;
class Scene;
}  // namespace engine

namespace sdk {

class IAnalytics;
class IAttribution;
class IAudioAds;
class IMessaging;
class IPreBidAds;
class IRemoteConfig;
class IRewardedAdNetwork;
class ISocial;
class RewardedAdOverlay;
class Service;

class Services final : public engine::SceneSystem {
public:
    // `dataDir` receives analytics.jsonl; empty keeps analytics in the log.
    Services(engine::Scene& scene, const ServiceSettings& settings, std::filesystem::path dataDir);
    ~Services() override;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // Adds a hub to the scene (not while it steps its systems); a scene that has one keeps it.
    static Services& Install(engine::Scene& scene, const ServiceSettings& settings,
                             std::filesystem::path dataDir);
    static Services* Current();

    ServiceSettings::Implementation Implementation() const { return implementation; }
    // Null for a key the settings do not name.
    IRewardedAdNetwork* RewardedNetwork(std::string_view key) const;
    std::vector<std::string> RewardedNetworkKeys() const;
    IAnalytics& Analytics() const { return *analytics; }
    IRemoteConfig& RemoteConfig() const { return *remoteConfig; }
    IMessaging& Messaging() const { return *messaging; }
    IAttribution& Attribution() const { return *attribution; }
    ISocial& Social() const { return *social; }
    IAudioAds& AudioAds() const { return *audioAds; }
    IPreBidAds& PreBid() const { return *preBid; }

    // Put another implementation in (a test's own fake); the one before is dropped in the next
    // Update. A network goes under its Key().
    void SetRewardedNetwork(std::unique_ptr<IRewardedAdNetwork> network);
    void SetAnalytics(std::unique_ptr<IAnalytics> service);
    void SetRemoteConfig(std::unique_ptr<IRemoteConfig> service);
    void SetMessaging(std::unique_ptr<IMessaging> service);
    void SetAttribution(std::unique_ptr<IAttribution> service);
    void SetSocial(std::unique_ptr<ISocial> service);
    void SetAudioAds(std::unique_ptr<IAudioAds> service);
    void SetPreBid(std::unique_ptr<IPreBidAds> service);

    // The rewarded video a network is showing in the game, for the UI to draw and the host to
    // tap; null when none is up.
    RewardedAdOverlay* ActiveOverlay() const;

    // The HTTP client of the services (polled in Update); tools and tests may wait on it.
    engine::HttpClient& Http() { return *http; }

    void Update(float dt, float unscaledDt) override;

private:
    void BuildLocal(engine::Scene& scene, const ServiceSettings& settings,
                    const std::filesystem::path& dataDir);
    void BuildFakes(const ServiceSettings& settings);
    template <typename T>
    void Replace(std::unique_ptr<T>& slot, std::unique_ptr<T> service);

    // First, so that it is destroyed last: the services cancel their requests on it.
    std::unique_ptr<engine::HttpClient> http;
    ServiceSettings::Implementation implementation;
    std::map<std::string, std::unique_ptr<IRewardedAdNetwork>, std::less<>> networks;
    std::unique_ptr<IAnalytics> analytics;
    std::unique_ptr<IRemoteConfig> remoteConfig;
    std::unique_ptr<IMessaging> messaging;
    std::unique_ptr<IAttribution> attribution;
    std::unique_ptr<ISocial> social;
    std::unique_ptr<IAudioAds> audioAds;
    std::unique_ptr<IPreBidAds> preBid;
    std::vector<std::unique_ptr<Service>> retired;
    Services* previous = nullptr;
};

}  // namespace sdk
