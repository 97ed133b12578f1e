#pragma once
// Registration of the service components, and the start of the outside services in a game run.

#include <filesystem>

namespace engine {
class Scene;
}

class AdsManager;

void RegisterServiceComponents();

// The persistent AdsManager with its three adapters: MAXMediation, IronSourceMediation and
// BackupAdNetwork. `isClosingAdsEarly`: see STICKFLING_REWARDED_ADS below.
AdsManager& AddAdsManager(engine::Scene& scene, bool isClosingAdsEarly = false);

// Installs the Services hub as <data dir>/services.json says (the built-in local networks when
// it is absent), then the persistent service objects: AdsManager with its three adapters,
// ServicesManager, OdeeoAds, CrossAdsManager (caching into `dataDir`), the Bridge and the
// rewarded-video overlay. The environment variable STICKFLING_REWARDED_ADS picks how every
// rewarded network behaves in scripted runs:
//   "fills"        every load fills, every video plays to the end and closes itself (reward)
//   "nofill"       no load ever fills (no video, no reward)
//   "fails"        loads fill but every show fails (no reward)
//   "closedEarly"  videos fill and are closed as soon as their close button shows (no reward)
// Unset: the settings as they are (the player sits through the video and taps close).
void InstallServices(engine::Scene& scene, const std::filesystem::path& dataDir);
