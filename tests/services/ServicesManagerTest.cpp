// The start of the outside services, remote values handed to their consumers, messaging, the
// day of play and the completed-level event, over scripted services.

#include "core/DateTime.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "sdk/FakeMessaging.h"
#include "sdk/FakeRemoteConfig.h"
#include "sdk/FakeSocial.h"
#include "sdk/LocalAttribution.h"
#include "services/AdsManager.h"
#include "services/Bridge.h"
#include "services/CrossAdsManager.h"
#include "services/OdeeoAds.h"
#include "services/ServicesManager.h"
#include "tests/services/ServicesScene.h"

// Every test starts with empty prefs and a manager that has run one frame but still waits for the
// analytics dependency check. The test then answers the fake services step by step, so it can look
// at the state in between.
class ServicesManagerTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Prefs are static and outlive the scene, so a first-play date stored by an earlier test
        // must go before the manager is created.
        engine::Prefs::DeleteAll();
        manager = ServicesManager::Instance();
        Frame();
    }
    void TearDown() override {
        // The fake clock is static too; left in place, it would set the date for the tests that
        // follow.
        DateTime::SetFakeNow(std::nullopt);
        ServicesTest::TearDown();
    }
    sdk::FakeRemoteConfig& Config() const {
        // The unchecked cast holds because ServicesTest::SetUp installs the hub with the Fake
        // implementation.
        return static_cast<sdk::FakeRemoteConfig&>(Hub().RemoteConfig());
    }
    sdk::FakeMessaging& Messaging() const {
        return static_cast<sdk::FakeMessaging&>(Hub().Messaging());
    }
    // Analytics ready, defaults registered, the fetch answered with `fetched` and activated.
    void Activate(sdk::IRemoteConfig::Values fetched) {
        // The answers come in the order in which the manager asks: the check, the defaults, then
        // the fetch. The tick after the fetch result lets the manager act on it before
        // FinishActivate replies.
        Analytics().FinishDependencyCheck();
        Config().FinishSetDefaults();
        Config().FinishFetch(sdk::TaskResult::Completed(),
                             {.lastFetchStatus = sdk::FetchInfo::Status::Success},
                             std::move(fetched));
        Frame();
        Config().FinishActivate();
    }

    ServicesManager* manager = nullptr;
};

TEST_F(ServicesManagerTest, ServicesStartInOrderOnceAnalyticsIsAvailable) {
    auto& social = static_cast<sdk::FakeSocial&>(Hub().Social());
    EXPECT_EQ(social.InitializeCalls(), 1);
    social.FinishInitialize();
    EXPECT_EQ(social.Activations(), 1);

    ASSERT_TRUE(Analytics().IsCheckPending());
    EXPECT_FALSE(Bridge::Instance()->IsFirebaseReady());
    EXPECT_TRUE(Config().RegisteredDefaults().empty()) << "nothing before the check";
    Analytics().FinishDependencyCheck();
    // No tick has run since the check was answered, so these effects must come with the answer
    // itself.
    EXPECT_TRUE(manager->isFirebaseInitialized);
    EXPECT_TRUE(Bridge::Instance()->IsFirebaseReady());
    EXPECT_TRUE(Analytics().IsCollectionEnabled());
    EXPECT_EQ(Config().RegisteredDefaults(),
              (sdk::IRemoteConfig::Values{{"ad_inhouse", ""}, {"ad_timeout", "15"}}));
    EXPECT_EQ(Config().FetchCalls(), 0) << "the fetch waits for the defaults";
    Config().FinishSetDefaults();
    EXPECT_EQ(Config().FetchCalls(), 1);
    // With a zero expiration no cached value counts as fresh, so the fetch goes to the server.
    EXPECT_EQ(Config().LastCacheExpiration(), 0.0);

    // The lists are compared whole, so a second subscription fails the test just as a missing one
    // does.
    EXPECT_EQ(Messaging().SubscribedTopics(), std::vector<std::string>{manager->topic});
    EXPECT_EQ(Messaging().TokenRegistrationStates(), std::vector<bool>{false});
    EXPECT_EQ(Messaging().PermissionRequests(), 1);
}

TEST_F(ServicesManagerTest, AnUnavailableDependencyStartsNothing) {
    Analytics().FinishDependencyCheck(sdk::DependencyStatus::UnavailableMissing);
    Frame();
    EXPECT_FALSE(manager->isFirebaseInitialized);
    EXPECT_EQ(manager->dependencyStatus, sdk::DependencyStatus::UnavailableMissing);
    EXPECT_TRUE(Config().RegisteredDefaults().empty());
    EXPECT_TRUE(Messaging().SubscribedTopics().empty());
}

TEST_F(ServicesManagerTest, RemoteValuesTuneTheirConsumersAndABadOneKeepsOnlyItsOwnKey) {
    struct Case {
        const char* name;
        sdk::IRemoteConfig::Values fetched;
        float adTimeOut;
        float adDuration;
    };
    // With nothing fetched, the registered default of 15 applies to the timeout, while the
    // duration has no registered default and stays at its built-in 60. A fetched value that is
    // refused, such as "twenty" or "12.5", still hides the default, so the timeout stays at the
    // built-in 30 and not at 15. A duration of 0 is accepted, but -3 is refused and leaves 60.
    const Case cases[] = {
        {"both whole numbers", {{"ad_timeout", "20"}, {"audio_ad_duration", "0"}}, 20, 0},
        {"only the default timeout", {}, 15, 60},
        // "ad_inhouse" and "ad_timeout" come before the spacing in the key order.
        {"a bad timeout", {{"ad_timeout", "twenty"}, {"audio_ad_duration", "45"}}, 30, 45},
        {"a fraction", {{"ad_timeout", "12.5"}, {"audio_ad_duration", "-3"}}, 30, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs fresh singletons: the 15 set by the second case would otherwise still
        // stand where the third expects 30. The extra pair stays balanced with the SetUp and
        // TearDown that gtest itself calls.
        TearDown();
        SetUp();
        engine::LogCapture log;
        Activate(c.fetched);
        EXPECT_FLOAT_EQ(AdsManager::Instance()->adTimeOut, c.adTimeOut);
        EXPECT_FLOAT_EQ(OdeeoAds::Instance()->adDuration, c.adDuration);
        EXPECT_TRUE(log.ContainsText("Remote data loaded and ready"));
    }
}

TEST_F(ServicesManagerTest, AFailedFetchLeavesTheBuiltInValues) {
    Analytics().FinishDependencyCheck();
    Config().FinishSetDefaults();
    engine::LogCapture log;
    Config().FinishFetch(sdk::TaskResult::Faulted("offline"),
                         {.lastFetchStatus = sdk::FetchInfo::Status::Failure,
                          .lastFetchFailureReason = sdk::FetchInfo::FailureReason::Error});
    Frame();
    // Without activation even the registered default of 15 is not applied, which is why the
    // timeout below is 30.
    EXPECT_FALSE(Config().IsActivatePending());
    EXPECT_TRUE(log.ContainsText("Fetch encountered an error."));
    EXPECT_TRUE(log.ContainsText("Fetch failed for unknown reason"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "offline play is not an error";
    EXPECT_FLOAT_EQ(AdsManager::Instance()->adTimeOut, 30);
    EXPECT_FLOAT_EQ(OdeeoAds::Instance()->adDuration, 60);
}

TEST_F(ServicesManagerTest, TheCrossPromotionListComesOnlyFromANonEmptyValue) {
    Activate({{"ad_inhouse", ""}});
    Frame();
    EXPECT_TRUE(CrossAdsManager::Instance()->listCrossAdsInfo.empty());
    TearDown();
    SetUp();
    Activate({{"ad_inhouse", "5-https://cdn.example.com/a.mp4-https://store.example.com/a-Dash"}});
    Frame();
    ASSERT_EQ(CrossAdsManager::Instance()->listCrossAdsInfo.size(), 1u);
    EXPECT_EQ(CrossAdsManager::Instance()->listCrossAdsInfo[0].id, 5);
}

TEST_F(ServicesManagerTest, ARegistrationTokenGoesToAttributionInAFrameStepAndNotToTheLog) {
    Analytics().FinishDependencyCheck();
    engine::LogCapture log;
    Messaging().SendToken("token-7f3a9c");
    auto& attribution = static_cast<sdk::LocalAttribution&>(Hub().Attribution());
    // The token has arrived but waits for the next tick. The log capture spans both moments.
    EXPECT_FALSE(attribution.HasPushToken());
    Frame();
    EXPECT_EQ(attribution.PushToken(), "token-7f3a9c");
    EXPECT_FALSE(log.ContainsText("token-7f3a9c"));
}

TEST_F(ServicesManagerTest, TheDayOfPlayCountsMidnightsFromTheFirstCall) {
    // Calendar days count, not elapsed hours: from 23:50 to 00:05 is only 15 minutes, yet the day
    // goes from 0 to 1. From 9 March to 9 April there are 31 midnights.
    DateTime::SetFakeNow(DateTime::FromParts(2026, 3, 9, 23, 50, 0, DateTime::Kind::Local));
    EXPECT_EQ(manager->GetDaySinceFirstPlay(), 0);
    EXPECT_EQ(engine::Prefs::GetString(ServicesManager::FirstPlayDateKey), "2026-03-09");
    DateTime::SetFakeNow(DateTime::FromParts(2026, 3, 10, 0, 5, 0, DateTime::Kind::Local));
    EXPECT_EQ(manager->GetDaySinceFirstPlay(), 1);
    DateTime::SetFakeNow(DateTime::FromParts(2026, 4, 9, 23, 59, 0, DateTime::Kind::Local));
    EXPECT_EQ(manager->GetDaySinceFirstPlay(), 31);
}

TEST_F(ServicesManagerTest, ADamagedFirstPlayDateStartsTheCountAgain) {
    DateTime::SetFakeNow(DateTime::FromParts(2026, 3, 9, 12, 0, 0, DateTime::Kind::Local));
    // The first has the right shape but names no real day, the second is no date at all, and the
    // third lacks the leading zeros. Each is replaced by the current date, so the count is 0.
    for (const char* stored : {"2026-02-30", "yesterday", "2026-3-1"}) {
        engine::Prefs::SetString(ServicesManager::FirstPlayDateKey, stored);
        EXPECT_EQ(manager->GetDaySinceFirstPlay(), 0) << stored;
        EXPECT_EQ(engine::Prefs::GetString(ServicesManager::FirstPlayDateKey), "2026-03-09");
    }
}

TEST_F(ServicesManagerTest, ACompletedLevelIsLoggedWithItsDayOfPlay) {
    // From 6 March to 9 March there are three midnights, hence the "D3" below.
    engine::Prefs::SetString(ServicesManager::FirstPlayDateKey, "2026-03-06");
    DateTime::SetFakeNow(DateTime::FromParts(2026, 3, 9, 8, 0, 0, DateTime::Kind::Local));
    manager->TrackLevelCompletion(5);
    EXPECT_TRUE(Analytics().Events().empty()) << "queued for the frame step";
    Frame();
    ASSERT_EQ(Analytics().Events().size(), 1u);
    const auto& event = Analytics().Events()[0];
    EXPECT_EQ(event.name, "completed_level_5");
    ASSERT_EQ(event.parameters.size(), 1u);
    EXPECT_EQ(event.parameters[0].name, "day_of_play_level_5");
    EXPECT_EQ(std::get<std::string>(event.parameters[0].value), "D3");
}

TEST_F(ServicesManagerTest, ASecondManagerDestroysItselfAndTheFirstKeepsWorking) {
    engine::GameObject* later = scene->CreateObject("ServicesManager (later scene)");
    auto* second = later->AddComponent<ServicesManager>();
    EXPECT_TRUE(second->IsDuplicate());
    engine::Ref<engine::GameObject> laterRef(later);
    Frame();
    EXPECT_FALSE(laterRef);
    EXPECT_EQ(ServicesManager::Instance(), manager);
    Analytics().FinishDependencyCheck();
    EXPECT_TRUE(manager->isFirebaseInitialized);
    EXPECT_TRUE(Messaging().HasTokenListener()) << "a duplicate going leaves the listeners";
}
