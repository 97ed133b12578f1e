/*
 * Makes the service components known to the registry by name and sets the services up in a scene.
 * InstallServices loads the settings, lets an environment variable override the rewarded networks,
 * installs the hub and then creates the objects that rely on it. The override also yields a flag
 * that travels through AddAdsManager into the ads manager.
 */
#include "services/RegisterServices.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/RewardedAdOverlayView.h"
#include "sdk/Services.h"
#include "services/AdsManager.h"
#include "services/BackupAdNetwork.h"
#include "services/Bridge.h"
#include "services/CrossAds.h"
#include "services/CrossAdsFrame.h"
#include "services/CrossAdsManager.h"
#include "services/IronSourceMediation.h"
#include "services/MAXMediation.h"
#include "services/OdeeoAds.h"
#include "services/ServicesManager.h"
#include "services/TestMode.h"

namespace {

// Environment variable that forces one behaviour on all rewarded networks for a run, without
// editing the settings file.
constexpr const char* AdBehaviourVariable = "STICKFLING_REWARDED_ADS";

// Returns whether videos are to be closed early; unknown values are reported and ignored.
bool ApplyAdBehaviour(sdk::ServiceSettings& settings, std::string_view behaviour) {
    // An unset variable arrives here as an empty text too, and the loaded settings stay as they
    // are.
    if (behaviour.empty()) return false;
    const bool isKnown = behaviour == "fills" || behaviour == "nofill" || behaviour == "fails" ||
                         behaviour == "closedEarly";
    // Checked before anything is written, so a mistyped value cannot leave the settings half
    // changed.
    if (!isKnown) {
        engine::LogWarning(std::string(AdBehaviourVariable) + ": unknown value '" +
                           std::string(behaviour) +
                           "' (fills, nofill, fails, closedEarly); using the settings");
        return false;
    }
    // Start failures and failing first loads are switched off for each network, so the chosen
    // behaviour alone decides. "nofill" sets a fill rate of 0.0; "fails" keeps it at 1.0 but sets
    // the show failure rate to 1.0, so ads load and then fail to show. "closedEarly" fills as well
    // and closes after 1.0 second, while isClosedAtEnd is true for "fills" alone.
    for (auto& [key, network] : settings.rewardedNetworks) {
        network.isInitFailing = false;
        network.failFirstLoads = 0;
        network.fillRate = behaviour == "nofill" ? 0.0 : 1.0;
        network.showFailRate = behaviour == "fails" ? 1.0 : 0.0;
        network.isClosedAtEnd = behaviour == "fills";
        if (behaviour == "closedEarly") network.closeAfterSeconds = 1.0;
    }
    return behaviour == "closedEarly";
}

}  // namespace

// The component and field names are plain strings, separate from the C++ names: renaming a member
// does not rename its field, and data that uses a field name depends on the string here.
void RegisterServiceComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<Bridge>("Bridge");
    ComponentRegistry::Register<AdsManager>("AdsManager")
        .Field("max", &AdsManager::max)
        .Field("ironSource", &AdsManager::ironSource)
        .Field("backupAdNetwork", &AdsManager::backupAdNetwork)
        .Field("testMode", &AdsManager::testMode);
    ComponentRegistry::Register<MAXMediation>("MAXMediation");
    ComponentRegistry::Register<IronSourceMediation>("IronSourceMediation");
    ComponentRegistry::Register<BackupAdNetwork>("BackupAdNetwork");
    ComponentRegistry::Register<ServicesManager>("ServicesManager");
    ComponentRegistry::Register<OdeeoAds>("OdeeoAds");
    ComponentRegistry::Register<CrossAdsManager>("CrossAdsManager");
    ComponentRegistry::Register<CrossAds>("CrossAds")
        .Field("container", &CrossAds::container)
        .Field("scale", &CrossAds::scale)
        .Field("delayShow", &CrossAds::delayShow);
    ComponentRegistry::Register<CrossAdsFrame>("CrossAdsFrame")
        .Field("parent", &CrossAdsFrame::parent)
        .Field("textGameName", &CrossAdsFrame::textGameName)
        .Field("viewFrame", &CrossAdsFrame::viewFrame)
        .Field("objCrossAds", &CrossAdsFrame::objCrossAds);
    ComponentRegistry::Register<TestMode>("TestMode")
        .Field("container", &TestMode::container)
        .Field("btnShowMAXMediationDebugger", &TestMode::btnShowMAXMediationDebugger)
        .Field("btnShowIronSourceTestSuite", &TestMode::btnShowIronSourceTestSuite)
        .Field("btnClose", &TestMode::btnClose);
}

// Built switched off so the manager wakes with its adapters in place.
AdsManager& AddAdsManager(engine::Scene& scene, bool isClosingAdsEarly) {
    engine::GameObject* manager = scene.CreateObject(AdsManager::ServiceName);
    manager->SetActive(false);
    auto* ads = manager->AddComponent<AdsManager>();
    ads->max = scene.CreateObject("MAXMediation", manager)->AddComponent<MAXMediation>();
    ads->ironSource =
        scene.CreateObject("IronSourceMediation", manager)->AddComponent<IronSourceMediation>();
    ads->backupAdNetwork =
        scene.CreateObject("BackupAdNetwork", manager)->AddComponent<BackupAdNetwork>();
    // Set while the manager is still inactive, like the adapter pointers, so all of it is in place
    // when SetActive(true) wakes the manager.
    ads->isClosingAdsEarly = isClosingAdsEarly;
    manager->SetActive(true);
    return *ads;
}

void InstallServices(engine::Scene& scene, const std::filesystem::path& dataDir) {
    sdk::ServiceSettings settings =
        sdk::ServiceSettings::Load(dataDir / sdk::ServiceSettings::FileName);
    const char* behaviour = std::getenv(AdBehaviourVariable);
    // getenv returns null for an unset variable, and a string_view must not be built from null,
    // hence the empty text. The override has to come before Install, which receives the changed
    // settings.
    const bool isClosingAdsEarly = ApplyAdBehaviour(settings, behaviour ? behaviour : "");
    // Installed ahead of the service objects, because the adapters find their networks through
    // Services::Current() and get null without a hub.
    sdk::Services::Install(scene, settings, dataDir);
    // Given before CrossAdsManager::Instance() is called below, so the directory is already known
    // by then.
    CrossAdsManager::SetDataDir(dataDir);

    engine::GameObject* overlay = scene.CreateObject("RewardedAdOverlayView");
    overlay->SetPersistent(true);
    overlay->AddComponent<sdk::RewardedAdOverlayView>();

    // Built by hand rather than through Instance(), since the manager needs its three adapters
    // attached before it wakes.
    AddAdsManager(scene, isClosingAdsEarly);
    // The results of these Instance() calls are unused; the calls are made for their effect, after
    // the hub and the ads manager are in place.
    ServicesManager::Instance();
    OdeeoAds::Instance();
    CrossAdsManager::Instance();
    Bridge::Instance();
}
