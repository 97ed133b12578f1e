#include "tests/services/ServicesScene.h"

#include "app/Game.h"
#include "engine/scene/GameObject.h"
#include "services/AdsManager.h"
#include "services/LocalAdAdapter.h"

void ServicesTest::SetUp() {
    Game::RegisterAllComponents();
    scene = std::make_unique<engine::Scene>();
    sdk::ServiceSettings settings;
    settings.implementation = sdk::ServiceSettings::Implementation::Fake;
    hub = &sdk::Services::Install(*scene, settings, {});
}

void ServicesTest::TearDown() {
    if (scene) scene->Quit();
    scene.reset();
}

sdk::FakeRewardedAdNetwork& ServicesTest::Network(const char* key) const {
    return *static_cast<sdk::FakeRewardedAdNetwork*>(hub->RewardedNetwork(key));
}

void ServicesTest::AddAdsManager() {
    engine::GameObject* manager = scene->CreateObject("AdsManager");
    auto* ads = manager->AddComponent<AdsManager>();
    auto adapter = [&](const char* key) {
        auto* a = scene->CreateObject(key, manager)->AddComponent<LocalAdAdapter>();
        a->networkKey = key;
        return a;
    };
    ads->max = adapter("max");
    ads->ironSource = adapter("ironSource");
    ads->backupAdNetwork = adapter("backup");
}

sdk::FakeAnalytics& ServicesTest::Analytics() const {
    return static_cast<sdk::FakeAnalytics&>(hub->Analytics());
}
