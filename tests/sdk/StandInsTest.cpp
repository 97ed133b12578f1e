// The local stand-ins for messaging, attribution, the social SDK, audio ads and pre-bids.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "sdk/LocalAttribution.h"
#include "sdk/LocalAudioAds.h"
#include "sdk/LocalMessaging.h"
#include "sdk/LocalPreBidAds.h"
#include "sdk/LocalSocial.h"

using sdk::TaskResult;

namespace {

// Two requests wait side by side: 0.05 + 0.05 reaches the 0.1 s wait, and both are answered in
// that step, in the order they were made.
TEST(LocalMessagingTest, SubscriptionAndPermissionAnswerAfterAWait) {
    sdk::LocalMessaging messaging({.answerSeconds = 0.1}, 1);
    std::vector<std::string> answers;
    messaging.Subscribe("com.example.stickfling", [&](const TaskResult& r) {
        answers.push_back(r.IsCompleted() ? "subscribed" : "failed");
    });
    messaging.RequestPermission(
        [&](const TaskResult& r) { answers.push_back(r.IsCompleted() ? "permitted" : "failed"); });
    messaging.Tick(0.05);
    EXPECT_TRUE(answers.empty());
    messaging.Tick(0.05);
    EXPECT_EQ(answers, (std::vector<std::string>{"subscribed", "permitted"}));
    EXPECT_TRUE(messaging.Topics().contains("com.example.stickfling"));
}

// A refusal comes back as a faulted result with one error. The isMessagingError flag and the error
// name together let a caller tell it from other failures.
TEST(LocalMessagingTest, RefusedPermissionIsAMessagingError) {
    sdk::LocalMessaging messaging({.isPermissionGranted = false, .answerSeconds = 0.0}, 1);
    std::optional<TaskResult> answer;
    messaging.RequestPermission([&](const TaskResult& r) { answer = r; });
    messaging.Tick(0.0);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->IsFaulted());
    ASSERT_EQ(answer->errors.size(), 1u);
    EXPECT_TRUE(answer->errors[0].isMessagingError);
    EXPECT_EQ(answer->errors[0].messagingErrorName, "PermissionDenied");
}

TEST(LocalMessagingTest, TokenComesOnceAndIsNotLogged) {
    // Created before the messaging object, so anything logged while that is being built is checked
    // too.
    engine::LogCapture log;
    sdk::LocalMessaging messaging({}, 7);
    std::vector<std::string> tokens;
    messaging.SetTokenReceived([&](const std::string& t) { tokens.push_back(t); });
    messaging.Tick(0.0);
    // A second step gives a repeated token the chance to appear; the count below must stay at one.
    messaging.Tick(1.0);
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].size(), 64u);
    EXPECT_EQ(tokens[0], sdk::LocalMessaging({}, 7).Token()) << "the seed makes the token";
    EXPECT_NE(tokens[0], sdk::LocalMessaging({}, 8).Token());
    EXPECT_FALSE(log.ContainsText(tokens[0]));
}

// Registration is switched off before the first Tick, so that no step can hand out the token
// early. It then arrives in the step that answers the permission, at 0.4 + 0.1 = 0.5 s.
TEST(LocalMessagingTest, WithoutRegistrationAtStartTheTokenWaitsForThePermission) {
    sdk::LocalMessaging messaging({.answerSeconds = 0.5}, 7);
    int tokens = 0;
    messaging.SetTokenReceived([&](const std::string&) { ++tokens; });
    messaging.SetTokenRegistrationOnInitEnabled(false);
    messaging.RequestPermission({});
    messaging.Tick(0.4);
    EXPECT_EQ(tokens, 0);
    messaging.Tick(0.1);
    EXPECT_EQ(tokens, 1);
}

// Deliver just queues the message; the listener runs inside the next Tick, even one of zero
// length.
TEST(LocalMessagingTest, DeliveredMessageReachesTheListenerInTheNextStep) {
    sdk::LocalMessaging messaging({}, 1);
    std::vector<std::string> titles;
    messaging.SetMessageReceived(
        [&](const sdk::PushMessage& m) { titles.push_back(m.notification->title); });
    messaging.Deliver({.notification = sdk::PushMessage::Notification{.title = "Daily reward"}});
    EXPECT_TRUE(titles.empty());
    messaging.Tick(0.0);
    EXPECT_EQ(titles, std::vector<std::string>{"Daily reward"});
    messaging.SetMessageReceived({});
    // This message has no notification, which the old listener would try to read. With the
    // listener cleared it has to pass without a call.
    messaging.Deliver({});
    messaging.Tick(0.0);
    EXPECT_EQ(titles.size(), 1u);
}

// Two kinds of token are involved: the event's token is written to the log, while the push token
// may be seen only through HasPushToken. The amount 0.0125 must be logged in full, not rounded to
// cents.
TEST(LocalAttributionTest, KeepsAndLogsCallsButNotTheToken) {
    engine::LogCapture log;
    sdk::LocalAttribution attribution;
    attribution.SetPushToken("device-token-123");
    attribution.TrackAdRevenue({.source = "applovin_max_sdk",
                                .revenue = 0.0125,
                                .network = "Local Mediation A",
                                .adUnit = "u",
                                .placement = "p"});
    attribution.TrackEvent({.token = "abcdef", .revenue = 0.0125});
    EXPECT_TRUE(attribution.HasPushToken());
    ASSERT_EQ(attribution.Revenues().size(), 1u);
    ASSERT_EQ(attribution.Events().size(), 1u);
    EXPECT_TRUE(log.ContainsText("0.0125 USD from applovin_max_sdk"));
    EXPECT_TRUE(log.ContainsText("event abcdef with revenue 0.0125 USD"));
    EXPECT_FALSE(log.ContainsText("device-token-123"));
}

TEST(LocalSocialTest, ActivationCountsOnlyOnceStarted) {
    for (bool isFailing : {false, true}) {
        SCOPED_TRACE(isFailing);
        sdk::LocalSocial social({.initSeconds = 0.2, .isInitFailing = isFailing});
        // Called before the start, so it must not count: the successful run ends with 1
        // activation, not 2.
        social.ActivateApp();
        std::optional<bool> started;
        social.Initialize([&](bool ok) { started = ok; }, {});
        social.Tick(0.1);
        // Tests that the optional is still empty, meaning no answer yet. An answer of false would
        // pass as a value in the comparison below.
        EXPECT_FALSE(started);
        social.Tick(0.1);
        EXPECT_EQ(started, !isFailing);
        social.ActivateApp();
        EXPECT_EQ(social.Activations(), isFailing ? 0 : 1);
    }
}

class LocalAudioAdsTest : public ::testing::Test {
protected:
    // Leaves the service started and one placement filling, with "initialised" as the first entry
    // in `seen`. The placement's callbacks write to the same list, so a test can check the order
    // across both.
    void SetUp() override {
        ads.SetInitializationListeners([this] { seen.push_back("initialised"); },
                                       [this](const std::string& e) { seen.push_back(e); });
        ads.Initialize("app-key");
        ads.Tick(0.5);
        ads.CreateAudioIconAd(Placement);
        ads.SetPlacementEvents(
            Placement,
            {
                .onAvailabilityChanged =
                    [this](bool a) { seen.push_back(a ? "available" : "taken"); },
                .onShow = [this] { seen.push_back("show"); },
                .onShowFailed = [this](const std::string& r,
                                       const std::string&) { seen.push_back("failed: " + r); },
                .onClose = [this](const std::string& r) { seen.push_back("close: " + r); },
                .onPause = [this](const std::string& r) { seen.push_back("pause: " + r); },
                .onResume = [this](const std::string& r) { seen.push_back("resume: " + r); },
                .onImpression =
                    [this](const sdk::AudioAdImpression& i) {
                        seen.push_back("impression " + i.placementId);
                    },
            });
    }
    static constexpr const char* Placement = "123456789";
    // The three times drive the tests below: 0.5 s to start, 2 s to fill a placement and 20 s of
    // playing.
    sdk::LocalAudioAds ads{{.initSeconds = 0.5, .fillSeconds = 2.0, .adSeconds = 20.0}, 1};
    std::vector<std::string> seen;
};

TEST_F(LocalAudioAdsTest, PlacementFillsThenPlaysAndFillsAgain) {
    // Nothing has filled yet, so this show fails with NotAvailable. It is not kept for later: the
    // ad that fills at 2 s waits for the second ShowAd.
    ads.ShowAd(Placement);
    ads.Tick(1.0);
    EXPECT_FALSE(ads.IsAdAvailable(Placement));
    ads.Tick(1.0);
    EXPECT_TRUE(ads.IsAdAvailable(Placement));
    ads.ShowAd(Placement);
    // A zero-length step starts the ad, so the 19.9 s and 0.1 s that follow add up to its full 20
    // s.
    ads.Tick(0.0);
    ads.Tick(19.9);
    EXPECT_EQ(seen, (std::vector<std::string>{"initialised", "failed: NotAvailable", "available",
                                              "taken", "show", "impression 123456789"}));
    ads.Tick(0.1);
    EXPECT_EQ(seen.back(), "close: AdCompleted");
    // The placement fills again by itself after the close, taking the same 2 s.
    ads.Tick(2.0);
    EXPECT_EQ(seen.back(), "available");
}

TEST_F(LocalAudioAdsTest, PauseHoldsThePlayingAd) {
    ads.Tick(2.0);
    ads.ShowAd(Placement);
    ads.Tick(0.0);
    ads.Tick(10.0);
    ads.SetPaused(true);
    // Much longer than the 10 s left to play. The last entry is still "resume" afterwards, so no
    // time was counted, and the ad closes after 10 s more.
    ads.Tick(60.0);
    ads.SetPaused(false);
    EXPECT_EQ(seen[seen.size() - 2], "pause: AppPaused");
    EXPECT_EQ(seen.back(), "resume: AppResumed");
    ads.Tick(10.0);
    EXPECT_EQ(seen.back(), "close: AdCompleted");
}

TEST_F(LocalAudioAdsTest, LogLevelNoneKeepsItQuiet) {
    ads.SetLogLevel(sdk::IAudioAds::LogLevel::None);
    ads.Tick(2.0);
    // Capturing starts after the fill, so this checks that showing the ad and starting it log
    // nothing.
    engine::LogCapture log;
    ads.ShowAd(Placement);
    ads.Tick(0.0);
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(LocalAudioAdsTest, IconLinkIsKept) {
    // Linking works without rectangles, and the last argument is what isFlexibleSize reports
    // below.
    ads.LinkIconToRect(Placement, sdk::AudioIconPosition::TopCenter, nullptr, nullptr, true);
    ads.SetIconSize(Placement, 70);
    const auto* placement = ads.FindPlacement(Placement);
    ASSERT_NE(placement, nullptr);
    EXPECT_EQ(placement->iconSize, 70);
    EXPECT_TRUE(placement->isFlexibleSize);
    // An unknown placement gives null, not a new entry.
    EXPECT_EQ(ads.FindPlacement("other"), nullptr);
}

TEST(LocalPreBidAdsTest, BidsAfterAWaitWithItsRate) {
    // Rates 1.0 and 0.0 make the outcome certain whatever the seed. A lost bid is still answered,
    // with "no bid" as its text.
    for (double rate : {1.0, 0.0}) {
        SCOPED_TRACE(rate);
        sdk::LocalPreBidAds preBid({.answerSeconds = 0.3, .bidRate = rate}, 1);
        preBid.Initialize("app", {.adNetwork = "MAX"});
        std::optional<std::string> answer;
        // Starts as false, which is also the value for no bid, so `answer` is what shows that the
        // callback ran.
        bool hasBid = false;
        preBid.RequestVideo("slot", 320, 480, [&](bool bid, const std::string& text) {
            hasBid = bid;
            answer = text;
        });
        preBid.Tick(0.2);
        EXPECT_FALSE(answer);
        // Brings the time to 0.3 s, the full wait. A winning text is made from the request: slot
        // "slot" at 320 by 480 gives "local-bid:slot:320x480".
        preBid.Tick(0.1);
        ASSERT_TRUE(answer);
        EXPECT_EQ(hasBid, rate > 0.5);
        EXPECT_EQ(*answer, hasBid ? "local-bid:slot:320x480" : "no bid");
    }
}

}  // namespace
