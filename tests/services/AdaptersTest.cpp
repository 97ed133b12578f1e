// The three ad network adapters behind AdsManager, over scripted networks: the reward runs once,
// in a frame step, only when the network says the video ran to the end and only once the ad has
// closed; failed loads come back after the back-off; revenue goes to analytics and attribution.

#include "engine/scene/GameObject.h"
#include "sdk/FakePreBidAds.h"
#include "sdk/LocalAttribution.h"
#include "services/AdsManager.h"
#include "services/BackupAdNetwork.h"
#include "services/Bridge.h"
#include "services/MAXMediation.h"
#include "services/RegisterServices.h"
#include "tests/services/ServicesScene.h"

// Plays the part of the ad networks against the manager and its adapters: a test asks for a show,
// reports a load or show result through the scripted network, then steps frames and counts
// rewards. The fixture leaves each network initialized and the bid request answered, but no ad
// loaded. Two paths have to be kept apart: the next load is asked for inside the network's
// call-back, while the reward waits for a frame. Some tests go through Bridge and so through the
// choice of network; others call an adapter directly.
class AdaptersTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        ads = &AddAdsManager(*scene);
        // The cast is unchecked and relies on AddAdsManager putting a MediationAdapter in the max
        // slot.
        max = static_cast<MediationAdapter*>(ads->max.Get());
        // The manager and the adapters get one frame before any network answers.
        Frame();
        for (const char* key : {"max", "ironSource", "backup"})
            Network(key).FinishInitialize();
        // From here the max network has had exactly one load call, with this bid among its extra
        // parameters; the tests count loads from there.
        PreBid().FinishRequest(true, "bid-1");
    }
    sdk::FakePreBidAds& PreBid() const { return static_cast<sdk::FakePreBidAds&>(Hub().PreBid()); }
    // Whole seconds of game time, so that the back-off lands on exact frames.
    void Seconds(int seconds) {
        for (int i = 0; i < seconds; ++i)
            Frame(1.0f);
    }

    AdsManager* ads = nullptr;
    MediationAdapter* max = nullptr;
};

TEST_F(AdaptersTest, OnlyAVideoWatchedToTheEndGrantsTheReward) {
    struct Case {
        sdk::AdShowResult result;
        int rewards;
    };
    // The cases share one scene. Each close makes the adapter load again, and the FinishLoad of
    // the next round answers that load.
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
        // Read after the show has begun, so that only loads caused by its end are counted.
        const int loadsBefore = Network("max").LoadCalls();
        Network("max").FinishShow(c.result);
        EXPECT_EQ(rewards, 0) << "never inside the network's call-back";
        // The first frame may run the reward; the second would show a reward that runs twice.
        Frame();
        Frame();
        EXPECT_EQ(rewards, c.rewards);
        // A failed show reloads as well, so over the three rounds the count goes from 1 to 2, 3
        // and 4.
        EXPECT_EQ(Network("max").LoadCalls(), loadsBefore + 1) << "the next ad is loaded";
    }
}

TEST_F(AdaptersTest, OnlyTheFirstMaxLoadGoesThroughThePreBidRequest) {
    ASSERT_EQ(PreBid().Requests().size(), 1u);
    EXPECT_EQ(PreBid().Requests()[0].width, 320);
    EXPECT_EQ(PreBid().Requests()[0].height, 480);
    EXPECT_EQ(PreBid().AppId(), "273c8eb5-bb68-2575-ec87-a171ac826a6f");
    EXPECT_EQ(Network("max").ExtraParameters().at("amazon_ad_response"), "bid-1");
    EXPECT_EQ(Network("max").LoadCalls(), 1);
    Network("max").FinishLoad(0.02);
    // The close is reported without a show having been asked for, and no frame follows, so the
    // second load has to come from the call-back itself.
    Network("max").FinishShow(sdk::AdShowResult::ClosedEarly);
    EXPECT_EQ(Network("max").LoadCalls(), 2);
    EXPECT_EQ(PreBid().Requests().size(), 1u);
}

TEST_F(AdaptersTest, WithoutAnyAdNothingIsGranted) {
    // The max and ironSource loads are left unanswered, so with this failure no network holds an
    // ad.
    Network("backup").FailLoad();
    int rewards = 0;
    Bridge::Instance()->ShowRewardedAd([&] { ++rewards; });
    // Ten seconds would include a first retry after 2 s, which the load count below would reveal.
    Seconds(10);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(Network("backup").LoadCalls(), 1) << "the backup network never retries a load";
}

TEST_F(AdaptersTest, TheBackupNetworkGrantsOnlyACompletedShowAndReloadsAfterEither) {
    struct Case {
        sdk::AdShowResult result;
        int rewards;
        int reloads;
    };
    // The failed case asks for no new load, so it stands last: a case after it would begin without
    // a load under way.
    for (const Case c : {Case{sdk::AdShowResult::Rewarded, 1, 1},
                         Case{sdk::AdShowResult::ClosedEarly, 0, 1},  // skipped
                         Case{sdk::AdShowResult::Failed, 0, 0}}) {
        SCOPED_TRACE(sdk::AdShowResultName(c.result));
        // Only the backup load is answered, which is what sends the request through Bridge to this
        // network.
        Network("backup").FinishLoad(0.004);
        int rewards = 0;
        Bridge::Instance()->ShowRewardedAd([&] { ++rewards; });
        Frame();
        ASSERT_TRUE(Network("backup").IsShowing());
        const int loadsBefore = Network("backup").LoadCalls();
        Network("backup").FinishShow(c.result);
        Frame();
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(Network("backup").LoadCalls(), loadsBefore + c.reloads);
        // An ad leaves the collection once used, whatever its result, and the reload alone does
        // not put one back.
        EXPECT_TRUE(ads->RewardedAdCollection.IsEmpty());
    }
}

TEST_F(AdaptersTest, OnlyTheLatestActionRunsWhenTwoShowsCameBeforeTheReward) {
    int first = 0, second = 0;
    // Called on the adapter itself, with no ad loaded. The adapter holds one pending action, so
    // the second call replaces the first.
    max->ShowRewardedAd([&] { ++first; });
    max->ShowRewardedAd([&] { ++second; });
    Network("max").FinishShow(sdk::AdShowResult::Rewarded);
    Frame();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// Networks grant the reward when the video ends, while the ad still covers the game with its
// "Reward earned!": the coins, their flight and any screen change must wait for the close.
TEST_F(AdaptersTest, TheRewardWaitsUntilTheAdHasClosed) {
    Network("max").FinishLoad(0.05);
    int rewards = 0;
    Bridge::Instance()->ShowRewardedAd([&] { ++rewards; });
    Frame();
    ASSERT_TRUE(Network("max").IsShowing());
    // Reports the reward without a close, which leaves the ad on screen through the frames that
    // follow.
    Network("max").SendReward();
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_EQ(rewards, 0) << "granted while the ad still shows";
    // ClosedEarly grants nothing by itself; here the reward had already been reported, so the
    // close releases it.
    Network("max").FinishShow(sdk::AdShowResult::ClosedEarly);  // closed by the player, after it
    Frame();
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdaptersTest, ARewardArrivingWhileThePlayIsPausedRunsInTheFirstFrameAfter) {
    int rewards = 0;
    max->ShowRewardedAd([&] { ++rewards; });
    scene->GetClock().timeScale = 0.0f;
    scene->SendApplicationPause(true);
    // The result arrives with the clock stopped and the application paused. No frame runs before
    // both are lifted, so the adapter has to keep the reward until then.
    Network("max").FinishShow(sdk::AdShowResult::Rewarded);
    EXPECT_EQ(rewards, 0);
    scene->SendApplicationPause(false);
    scene->GetClock().timeScale = 1.0f;
    Frame();
    EXPECT_EQ(rewards, 1);
}

TEST(MediationAdapterRetry, DelayDoublesUpTo64Seconds) {
    // The delay is 2 to the power of the failures, with the exponent held at 6: failure 3 gives 8
    // s, and failure 7 gives 64 s instead of 128. Powers of two are exact in a float, so plain
    // equality works.
    const float expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
    for (int failures = 1; failures <= 8; ++failures)
        EXPECT_EQ(MediationAdapter::RetryDelay(failures), expected[failures - 1]) << failures;
}

TEST_F(AdaptersTest, FailedLoadsComeBackAfter2_4_8SecondsAndASuccessStartsAgainAt2) {
    sdk::FakeRewardedAdNetwork& network = Network("max");
    // Fails the pending load, stops one second short of the delay, then steps the last second. For
    // 8 that is 7 s without a load and the load at the eighth. The retry leaves a new load
    // pending, which the next call fails in turn.
    auto failAndWait = [&](int expectedDelay) {
        const int before = network.LoadCalls();
        network.FailLoad();
        Seconds(expectedDelay - 1);
        EXPECT_EQ(network.LoadCalls(), before) << "too early, delay " << expectedDelay;
        Seconds(1);
        EXPECT_EQ(network.LoadCalls(), before + 1) << "delay " << expectedDelay;
    };
    for (int delay : {2, 4, 8})
        failAndWait(delay);
    // Answers the load made by the retry after 8 s; without the reset the next delay would be 16
    // s.
    network.FinishLoad(0.02);
    EXPECT_EQ(max->retryRewardedAttempt, 0);
    failAndWait(2);
    for (int delay : {4, 8, 16, 32, 64, 64, 64})
        failAndWait(delay);
}

TEST_F(AdaptersTest, EachPaidImpressionIsReportedToAnalyticsAndAttribution) {
    Network("ironSource").FinishLoad(0.05);
    // The action is empty because only the revenue reports matter here.
    ads->ironSource->ShowRewardedAd([] {});
    Network("ironSource").FinishShow(sdk::AdShowResult::Rewarded);
    Frame();
    ASSERT_EQ(Analytics().Events().size(), 1u);
    const auto& event = Analytics().Events()[0];
    EXPECT_EQ(event.name, "ad_impression");
    std::vector<std::string> names;
    for (const auto& p : event.parameters)
        names.push_back(p.name);
    // The order matters too: positions 0, 4 and 5 below are the platform, the currency and the
    // value.
    EXPECT_EQ(names, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name",
                                               "ad_format", "currency", "value"}));
    EXPECT_EQ(std::get<std::string>(event.parameters[0].value), "ironSource");
    EXPECT_EQ(std::get<std::string>(event.parameters[4].value), "USD");
    // The value has to be held as a double; std::get does not convert it from text.
    EXPECT_DOUBLE_EQ(std::get<double>(event.parameters[5].value), 0.05);
    auto& attribution = static_cast<sdk::LocalAttribution&>(Hub().Attribution());
    ASSERT_EQ(attribution.Revenues().size(), 1u);
    // Attribution has its own name for the network, different from the "ironSource" sent to
    // analytics.
    EXPECT_EQ(attribution.Revenues()[0].source, "ironsource_sdk");
    // Besides the revenue record, attribution gets one event that carries the same amount.
    ASSERT_EQ(attribution.Events().size(), 1u);
    EXPECT_EQ(attribution.Events()[0].token, "qk7tzm");
    EXPECT_EQ(attribution.Events()[0].revenue, 0.05);
}
