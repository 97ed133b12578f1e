/*
 * Checks the hub that holds a scene's outside services: which implementations it creates from the
 * settings, which hub counts as current, and how a service can be swapped while running. Settings
 * are read when the hub is installed, so tests change them before calling Install. After that, Run
 * steps the hub through its scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "sdk/FakeAnalytics.h"
#include "sdk/FakeRemoteConfig.h"
#include "sdk/FakeRewardedAdNetwork.h"
#include "sdk/IRewardedAdNetwork.h"
#include "sdk/LocalAnalytics.h"
#include "sdk/LocalRewardedAdNetwork.h"
#include "sdk/RewardedAdOverlay.h"
#include "tests/sdk/SdkTestSupport.h"

using sdk::Services;
using sdk::ServiceSettings;

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class ServicesTest : public sdktest::ServicesFixture {};

TEST_F(ServicesTest, LocalByDefaultWithThreeNetworksOfTheirOwn) {
    Services& s = Install();
    EXPECT_EQ(Services::Current(), &s);
    EXPECT_EQ(s.Implementation(), ServiceSettings::Implementation::Local);
    // The keys come back in alphabetical order.
    EXPECT_EQ(s.RewardedNetworkKeys(), (std::vector<std::string>{"backup", "ironSource", "max"}));
    for (const char* key : {"max", "ironSource", "backup"}) {
        auto* network = dynamic_cast<sdk::LocalRewardedAdNetwork*>(s.RewardedNetwork(key));
        ASSERT_NE(network, nullptr) << key;
        EXPECT_EQ(network->Key(), key);
    }
    EXPECT_EQ(s.RewardedNetwork("unity"), nullptr);
    EXPECT_NE(dynamic_cast<sdk::LocalAnalytics*>(&s.Analytics()), nullptr);
    auto& max = dynamic_cast<sdk::LocalRewardedAdNetwork&>(*s.RewardedNetwork("max"));
    auto& ironSource = dynamic_cast<sdk::LocalRewardedAdNetwork&>(*s.RewardedNetwork("ironSource"));
    EXPECT_NE(max.Settings().revenueMax, ironSource.Settings().revenueMax);
    // Networks with equal seeds would make the same random draws, so each needs its own.
    EXPECT_NE(max.Settings().seed, ironSource.Settings().seed);
}

TEST_F(ServicesTest, FakeImplementationIsASetting) {
    settings.implementation = ServiceSettings::Implementation::Fake;
    Services& s = Install();
    EXPECT_NE(dynamic_cast<sdk::FakeRewardedAdNetwork*>(s.RewardedNetwork("max")), nullptr);
    EXPECT_NE(dynamic_cast<sdk::FakeAnalytics*>(&s.Analytics()), nullptr);
    EXPECT_NE(dynamic_cast<sdk::FakeRemoteConfig*>(&s.RemoteConfig()), nullptr);
}

TEST_F(ServicesTest, ASceneKeepsItsFirstHub) {
    Services& first = Install();
    settings.implementation = ServiceSettings::Implementation::Fake;
    // The second Install returns the existing hub and ignores the changed setting.
    EXPECT_EQ(&Install(), &first);
    EXPECT_EQ(scene.GetSystem<Services>(), &first);
}

TEST_F(ServicesTest, CurrentIsTheNewestLiveHub) {
    Services& outer = Install();
    {
        engine::Scene other;
        // Built directly on a second scene. It is destroyed before `other`, at the end of the
        // block, and the outer hub becomes current again.
        Services inner(other, settings, {});
        EXPECT_EQ(Services::Current(), &inner);
    }
    EXPECT_EQ(Services::Current(), &outer);
}

TEST_F(ServicesTest, ReplacedServiceMayReplaceItselfFromItsOwnCompletion) {
    Services& s = Install();
    auto first = std::make_unique<sdk::FakeAnalytics>();
    // Taken before the move, which leaves `first` empty.
    sdk::FakeAnalytics* firstRaw = first.get();
    s.SetAnalytics(std::move(first));
    bool hasRun = false;
    firstRaw->CheckAndFixDependencies([&](sdk::DependencyStatus) {
        s.SetAnalytics(std::make_unique<sdk::FakeAnalytics>());
        // The hub has already been given a replacement here, yet this object is still running its
        // own completion, so the hub must keep it alive past SetAnalytics.
        firstRaw->LogEvent("still_alive");
        hasRun = true;
    });
    firstRaw->FinishDependencyCheck();
    EXPECT_TRUE(hasRun);
    EXPECT_NE(&s.Analytics(), firstRaw);
    Run(sdktest::Frame);
}

TEST_F(ServicesTest, OverlayOfTheShowingNetworkIsFound) {
    settings.rewardedNetworks["backup"].loadSeconds = 0.0;
    Services& s = Install();
    sdk::IRewardedAdNetwork* backup = s.RewardedNetwork("backup");
    backup->Initialize("k", {});
    // Has to cover the built-in init time of "backup", which this test leaves unchanged.
    Run(1.0);
    backup->LoadRewardedAd("");
    Run(sdktest::Frame);
    // A loaded ad alone does not count; the overlay exists once the show has had its frame.
    EXPECT_EQ(s.ActiveOverlay(), nullptr);
    backup->ShowRewardedAd("", {});
    Run(sdktest::Frame);
    ASSERT_NE(s.ActiveOverlay(), nullptr);
    EXPECT_EQ(s.ActiveOverlay()->Ad().networkKey, "backup");
}

}  // namespace
