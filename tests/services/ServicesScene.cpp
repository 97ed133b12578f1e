/*
 * Builds and ends the scene shared by the service tests, installs the scripted fakes in it and
 * hands them out by their concrete types. The accessors go through hub, so they work only after
 * SetUp.
 */
#include "tests/services/ServicesScene.h"

#include "app/Game.h"
#include "services/ServicesManager.h"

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

sdk::FakeAnalytics& ServicesTest::Analytics() const {
    return static_cast<sdk::FakeAnalytics&>(hub->Analytics());
}

void ServicesTest::StartAnalytics() {
    // The lookup and the tick come first, so that the manager's check is pending when it is
    // answered.
    ServicesManager::Instance();
    Frame();
    Analytics().FinishDependencyCheck();
}
