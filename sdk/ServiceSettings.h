#pragma once
// Which implementation of the outside services runs, and how the local ones behave. Nothing
// secret lives here: the networks' keys and ids are the game's own settings, handed to each
// service when it starts. The built-in values run the game on one machine with three ad
// networks of different fill, latency and revenue; a settings file changes any of them:
//
//   {
//     "implementation": "local",                 // or "fake": scripted stand-ins for tests
//     "seed": 7,
//     "rewardedNetworks": {"max": {"fillRate": 0.5, "loadSeconds": 3}, "backup": {...}},
//     "analytics": {"fileName": "analytics.jsonl", "dependencyStatus": "Available"},
//     "remoteConfig": {"url": "https://config.example.com/stickfling.json", "timeoutSeconds": 8},
//     "messaging": {...}, "social": {...}, "audioAds": {...}, "preBid": {...}
//   }
//
// Field names are those of the settings structs.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "sdk/AdNetworkSettings.h"
#include "sdk/AnalyticsSettings.h"
#include "sdk/AudioAdsSettings.h"
#include "sdk/MessagingSettings.h"
#include "sdk/PreBidSettings.h"
#include "sdk/RemoteConfigSettings.h"
#include "sdk/SocialSettings.h"

namespace sdk {

struct ServiceSettings {
    enum class Implementation { Local, Fake };

    // The usual settings file in the data folder.
    static constexpr const char* FileName = "services.json";

    Implementation implementation = Implementation::Local;
    // Mixed into every local service's random source.
    uint64_t seed = 1;
    // By network key; the game's ad code asks for "max", "ironSource" and "backup".
    std::map<std::string, AdNetworkSettings, std::less<>> rewardedNetworks = DefaultNetworks();
    AnalyticsSettings analytics;
    RemoteConfigSettings remoteConfig;
    MessagingSettings messaging;
    SocialSettings social;
    AudioAdsSettings audioAds;
    PreBidSettings preBid;

    static std::map<std::string, AdNetworkSettings, std::less<>> DefaultNetworks();

    // `base` with what `file` sets. A missing file gives `base` quietly; a file that is not a
    // JSON object, or a field of the wrong type or range, logs one line naming the file and the
    // field and keeps the value of `base`. Unknown fields are warned about and ignored.
    static ServiceSettings Load(const std::filesystem::path& file, const ServiceSettings& base);
    static ServiceSettings Load(const std::filesystem::path& file) { return Load(file, {}); }
};

}  // namespace sdk
