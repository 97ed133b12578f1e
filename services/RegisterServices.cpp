/*
 * Makes the service components known to the engine by name and builds the service objects of a
 * game run. InstallServices loads the settings, lets an environment variable override the ad
 * behaviour, and only then installs the hub, because the hub is given the finished settings. The
 * overlay, the AdsManager with its adapters and the Bridge follow, since they work through the
 * hub. Each adapter is filled from a row of a fixed table.
 */
#include "services/RegisterServices.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "sdk/IAnalytics.h"
#include "sdk/RewardedAdOverlayView.h"
#include "sdk/Services.h"
#include "services/AdsManager.h"
#include "services/Bridge.h"
#include "services/LocalAdAdapter.h"
#include "services/TestMode.h"

namespace {

constexpr const char* AdBehaviourVariable = "STICKFLING_REWARDED_ADS";

// Returns whether videos are to be closed early; unknown values are reported and ignored.
bool ApplyAdBehaviour(sdk::ServiceSettings& settings, std::string_view behaviour) {
    // An unset variable arrives here as an empty text and leaves the loaded settings as they are,
    // without a warning.
    if (behaviour.empty()) return false;
    const bool isKnown = behaviour == "fills" || behaviour == "nofill" || behaviour == "fails" ||
                         behaviour == "closedEarly";
    if (!isKnown) {
        engine::LogWarning(std::string(AdBehaviourVariable) + ": unknown value '" +
                           std::string(behaviour) +
                           "' (fills, nofill, fails, closedEarly); using the settings");
        return false;
    }
    for (auto& [key, network] : settings.rewardedNetworks) {
        // Start and first-load failures from the settings file are cleared for every network, so
        // that the chosen behaviour alone decides the outcome.
        network.isInitFailing = false;
        network.failFirstLoads = 0;
        // For example, "nofill" gives fill rate 0 and show failure 0, "fails" gives 1 and 1, and
        // "fills" gives 1 and 0 with the video closing itself at the end.
        network.fillRate = behaviour == "nofill" ? 0.0 : 1.0;
        network.showFailRate = behaviour == "fails" ? 1.0 : 0.0;
        network.isClosedAtEnd = behaviour == "fills";
        // The close delay is overridden for this behaviour only; the others keep the delay from
        // the settings.
        if (behaviour == "closedEarly") network.closeAfterSeconds = 1.0;
    }
    return behaviour == "closedEarly";
}

// One row of authored adapter values. The pointers refer to string literals, so they stay valid
// for the whole run.
struct AdapterSpec {
    const char* objectName;
    const char* networkKey;
    const char* settingsPath;
    const char* appKeyField;
    const char* adUnitField;
    bool isMediation;
};

// InstallServices picks the rows by position: 0 for max, 1 for ironSource, 2 for the backup.
// Swapping the first two rows would put the adapter with the key "ironSource" into ads->max.
constexpr AdapterSpec kAdapters[] = {
    {"MAXMediation", "max", "AdsSettings/MAXSettings", "maxSdkKey", "androidRewardedAdUnitID",
     true},
    {"IronSourceMediation", "ironSource", "AdsSettings/IronSourceSettings", "androidAppKey",
     "androidRewardedAdUnitID", true},
    {"BackupAdNetwork", "backup", "AdsSettings/BackupAdNetworkSettings", "androidGameID",
     "androidRewardedAdUnitID", false},
};

// Creates the adapter on a child object of the manager and copies the row into it. The fields are
// set after the component is added, so the manager has to be still switched off here; otherwise it
// could read the adapter's settings before settingsPath is known.
LocalAdAdapter* AddAdapter(engine::Scene& scene, engine::GameObject& manager,
                           const AdapterSpec& spec) {
    engine::GameObject* object = scene.CreateObject(spec.objectName, &manager);
    auto* adapter = object->AddComponent<LocalAdAdapter>();
    adapter->networkKey = spec.networkKey;
    adapter->settingsPath = spec.settingsPath;
    adapter->appKeyField = spec.appKeyField;
    adapter->adUnitField = spec.adUnitField;
    adapter->isMediation = spec.isMediation;
    return adapter;
}

// Until ServicesManager starts analytics, the dependency check is run here.
void StartAnalytics(sdk::Services& services) {
    // The answer comes through a callback, so the hub is looked up again there instead of
    // capturing the reference, which may no longer be valid. A status other than Available is
    // logged and collection is not enabled.
    services.Analytics().CheckAndFixDependencies([](sdk::DependencyStatus status) {
        sdk::Services* current = sdk::Services::Current();
        if (status != sdk::DependencyStatus::Available) {
            engine::LogError("Analytics: could not resolve all dependencies: " +
                             std::string(sdk::DependencyStatusName(status)));
            return;
        }
        if (current) current->Analytics().SetCollectionEnabled(true);
    });
}

}  // namespace

// Registers each component type under a text name, and its authored fields under the names of
// their members. The AdsManager flag isClosingAdsEarly is not among them; InstallServices sets it
// in code.
void RegisterServiceComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<Bridge>("Bridge");
    ComponentRegistry::Register<AdsManager>("AdsManager")
        .Field("max", &AdsManager::max)
        .Field("ironSource", &AdsManager::ironSource)
        .Field("backupAdNetwork", &AdsManager::backupAdNetwork)
        .Field("testMode", &AdsManager::testMode);
    ComponentRegistry::Register<LocalAdAdapter>("LocalAdAdapter")
        .Field("networkKey", &LocalAdAdapter::networkKey)
        .Field("settingsPath", &LocalAdAdapter::settingsPath)
        .Field("appKeyField", &LocalAdAdapter::appKeyField)
        .Field("adUnitField", &LocalAdAdapter::adUnitField)
        .Field("isMediation", &LocalAdAdapter::isMediation);
    ComponentRegistry::Register<TestMode>("TestMode")
        .Field("container", &TestMode::container)
        .Field("btnShowMAXMediationDebugger", &TestMode::btnShowMAXMediationDebugger)
        .Field("btnShowIronSourceTestSuite", &TestMode::btnShowIronSourceTestSuite)
        .Field("btnClose", &TestMode::btnClose);
}

void InstallServices(engine::Scene& scene, const std::filesystem::path& dataDir) {
    sdk::ServiceSettings settings =
        sdk::ServiceSettings::Load(dataDir / sdk::ServiceSettings::FileName);
    const char* behaviour = std::getenv(AdBehaviourVariable);
    // getenv returns null for an unset variable, and a string_view must not be built from null,
    // hence the empty text. The override has to come before Install, which takes the settings.
    const bool isClosingAdsEarly = ApplyAdBehaviour(settings, behaviour ? behaviour : "");
    sdk::Services& services = sdk::Services::Install(scene, settings, dataDir);
    StartAnalytics(services);

    engine::GameObject* overlay = scene.CreateObject("RewardedAdOverlayView");
    overlay->SetPersistent(true);
    overlay->AddComponent<sdk::RewardedAdOverlayView>();

    // Built switched off so the manager wakes with its adapters in place.
    engine::GameObject* manager = scene.CreateObject(AdsManager::ServiceName);
    // Switching the manager off has to come before AddComponent, and switching it on after the
    // last field is set. This includes isClosingAdsEarly, which then holds its value when the
    // manager wakes.
    manager->SetActive(false);
    auto* ads = manager->AddComponent<AdsManager>();
    ads->max = AddAdapter(scene, *manager, kAdapters[0]);
    ads->ironSource = AddAdapter(scene, *manager, kAdapters[1]);
    ads->backupAdNetwork = AddAdapter(scene, *manager, kAdapters[2]);
    ads->isClosingAdsEarly = isClosingAdsEarly;
    manager->SetActive(true);

    // Called for its effect: it finds or creates the Bridge, whose Update then delivers queued
    // events from the start of the run.
    Bridge::Instance();
}
