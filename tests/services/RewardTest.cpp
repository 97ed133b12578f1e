// The reward of a rewarded video: it runs once, in a frame step, only when the network says the
// video ran to the end, and only once the ad has closed; closing early, a failed show or no ad at
// all grant nothing.

#include "engine/scene/GameObject.h"
#include "services/AdsManager.h"
#include "services/Bridge.h"
#include "services/LocalAdAdapter.h"
#include "tests/services/ServicesScene.h"

// Tests the reward path with LocalAdAdapter in all three network slots, wired by hand in SetUp. A
// test asks for a show, reports the outcome through the scripted network, then steps frames, since
// the reward runs in a frame and not in the call-back. After SetUp the networks are initialized
// but hold no ad, so a test chooses which one serves a request by finishing that network's load.
class RewardTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        engine::GameObject* manager = scene->CreateObject("AdsManager");
        // Kept inactive while the adapters are created and their fields filled in, so that nothing
        // starts half configured; activating the manager below starts them all together.
        manager->SetActive(false);
        ads = manager->AddComponent<AdsManager>();
        auto adapter = [&](const char* key, const char* settings, const char* appKeyField,
                           bool isMediation) {
            auto* a = scene->CreateObject(key, manager)->AddComponent<LocalAdAdapter>();
            a->networkKey = key;
            a->settingsPath = std::string("AdsSettings/") + settings;
            a->appKeyField = appKeyField;
            a->adUnitField = "androidRewardedAdUnitID";
            // Tells the two mediation networks from the backup, which is the only one given false.
            a->isMediation = isMediation;
            return a;
        };
        ads->max = max = adapter("max", "MAXSettings", "maxSdkKey", true);
        ads->ironSource = adapter("ironSource", "IronSourceSettings", "androidAppKey", true);
        ads->backupAdNetwork = adapter("backup", "BackupAdNetworkSettings", "androidGameID", false);
        manager->SetActive(true);
        Frame();
        for (const char* key : {"max", "ironSource", "backup"})
            Network(key).FinishInitialize();
    }

    AdsManager* ads = nullptr;
    LocalAdAdapter* max = nullptr;
};

TEST_F(RewardTest, OnlyAVideoWatchedToTheEndGrantsTheReward) {
    struct Case {
        sdk::AdShowResult result;
        int rewards;
    };
    // All cases run in one scene; each show ends with a new load, which the next round finishes.
    for (const Case c :
         {Case{sdk::AdShowResult::Rewarded, 1}, Case{sdk::AdShowResult::ClosedEarly, 0},
          Case{sdk::AdShowResult::Failed, 0}}) {
        SCOPED_TRACE(sdk::AdShowResultName(c.result));
        Network("max").FinishLoad(0.05);
        EXPECT_NE(ads->RewardedAdCollection.Find("max"), nullptr);
        int rewards = 0;
        Bridge::Instance()->ShowRewardedAd([&] { ++rewards; });
        Frame();
        ASSERT_TRUE(Network("max").IsShowing());
        EXPECT_EQ(Network("max").LastAdUnitId(), "local-max-rewarded");
        const int loadsBefore = Network("max").LoadCalls();
        Network("max").FinishShow(c.result);
        EXPECT_EQ(rewards, 0) << "never inside the network's call-back";
        Frame();
        // A second frame, so that a reward granted twice would be counted.
        Frame();
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(Network("max").LoadCalls(), loadsBefore + 1) << "the next ad is loaded";
    }
}

TEST_F(RewardTest, WithoutAnyAdNothingIsGranted) {
    // The other two networks never answer their loads, so after this failure none has an ad.
    Network("backup").FailLoad();
    int rewards = 0;
    Bridge::Instance()->ShowRewardedAd([&] { ++rewards; });
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(rewards, 0);
}

TEST_F(RewardTest, TheBackupNetworkGrantsWhenNoMediationLoaded) {
    // The mediation loads stay unanswered, which leaves the backup as the one network with an ad
    // to show.
    Network("backup").FinishLoad(0.004);
    int rewards = 0;
    Bridge::Instance()->ShowRewardedAd([&] { ++rewards; });
    Frame();
    EXPECT_TRUE(Network("backup").IsShowing());
    Network("backup").FinishShow(sdk::AdShowResult::Rewarded);
    Frame();
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(ads->RewardedAdCollection.IsEmpty());
}

TEST_F(RewardTest, OnlyTheLatestActionRunsWhenTwoShowsCameBeforeTheReward) {
    int first = 0, second = 0;
    // Both calls go straight to the adapter with no ad loaded, and the later action replaces the
    // waiting one.
    max->ShowRewardedAd([&] { ++first; });
    max->ShowRewardedAd([&] { ++second; });
    Network("max").FinishShow(sdk::AdShowResult::Rewarded);
    Frame();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// Networks grant the reward when the video ends, while the ad still covers the game with its
// "Reward earned!": the coins, their flight and any screen change must wait for the close.
TEST_F(RewardTest, TheRewardWaitsUntilTheAdHasClosed) {
    Network("max").FinishLoad(0.05);
    int rewards = 0;
    Bridge::Instance()->ShowRewardedAd([&] { ++rewards; });
    Frame();
    ASSERT_TRUE(Network("max").IsShowing());
    // The reward is reported here but no close, so the ad is still showing during the next thirty
    // frames.
    Network("max").SendReward();
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_EQ(rewards, 0) << "granted while the ad still shows";
    // A close of this kind normally grants nothing; the reward reported earlier is what makes the
    // count 1.
    Network("max").FinishShow(sdk::AdShowResult::ClosedEarly);  // closed by the player, after it
    Frame();
    EXPECT_EQ(rewards, 1);
}

TEST(LocalAdAdapterRetry, DelayDoublesUpTo64Seconds) {
    // Doubling stops at the sixth failure: failure 5 gives 32 s, failure 6 gives 64 s, and later
    // ones stay at 64.
    const float expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
    for (int failures = 1; failures <= 8; ++failures)
        EXPECT_EQ(LocalAdAdapter::RetryDelay(failures), expected[failures - 1]) << failures;
}

TEST_F(RewardTest, FailedLoadsAreRetriedAfterTheBackOffAndASuccessResetsIt) {
    const int before = Network("max").LoadCalls();
    Network("max").FailLoad();
    // Both failures come before any frame, so two retries are now waiting, one for 2 s and one for
    // 4 s.
    Network("max").FailLoad();
    EXPECT_EQ(max->retryRewardedAttempt, 2);
    Network("max").FinishLoad(0.02);
    // Success resets the counter but does not cancel the retries already scheduled.
    EXPECT_EQ(max->retryRewardedAttempt, 0);
    // The retries scheduled after 2 s and 4 s still come.
    for (int i = 0; i < 60 * 5; ++i)
        Frame();
    EXPECT_EQ(Network("max").LoadCalls(), before + 2);
}
