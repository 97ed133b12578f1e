/*
 * Drives the local rewarded ad network through initialising, loading, showing and closing, and
 * checks which events come out, in what order, and how a show ends. A test bends `net`, then calls
 * Start, StartReady or StartLoaded, which build on one another and leave the network one stage
 * further on. From there Run steps the scene frame by frame while the callbacks fill `events`,
 * `revenues` and `result`, which the checks read. Tests that need many loads or several networks
 * use DirectNetwork, which skips the scene and calls Tick itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "sdk/IRewardedAdNetwork.h"
#include "sdk/LocalRewardedAdNetwork.h"
#include "sdk/RewardedAdOverlay.h"
#include "tests/sdk/SdkTestSupport.h"

using sdk::AdInfo;
using sdk::AdShowResult;
using sdk::IRewardedAdNetwork;

namespace {

// One local network ("max") with quick, certain defaults that each test bends.
class LocalAdNetworkTest : public sdktest::ServicesFixture {
protected:
    // Fill rate 1.0 and equal revenue bounds take chance out of loading: a load gets an ad, worth
    // 0.02. The times are whole frames at 60 a second: 30 to initialise, 90 to load, 180 until the
    // ad may be closed and 600 for its full length.
    void SetUp() override {
        net = {.networkName = "Test Mediation",
               .adUnitId = "unit-1",
               .initSeconds = 0.5,
               .fillRate = 1.0,
               .loadSeconds = 1.5,
               .revenueMin = 0.02,
               .revenueMax = 0.02,
               .adSeconds = 10.0,
               .closeAfterSeconds = 3.0};
    }
    // Copies `net` into the settings before Install, so a test has to change `net` first. A later
    // change would alter how long the tests wait, but not the stored settings.
    IRewardedAdNetwork& Start() {
        settings.rewardedNetworks = {{"max", net}};
        network = Install().RewardedNetwork("max");
        network->SetEvents({
            .onLoaded = [this](const AdInfo& ad) { Note("loaded", ad.revenue); },
            .onLoadFailed = [this](const std::string& e) { Note("load failed: " + e); },
            .onDisplayed = [this](const AdInfo&) { Note("displayed"); },
            .onDisplayFailed = [this](const std::string& e) { Note("display failed: " + e); },
            .onRevenuePaid = [this](const AdInfo& ad) { Note("revenue", ad.revenue); },
            .onClicked = [this](const AdInfo&) { Note("clicked"); },
            .onRewardReceived = [this](const AdInfo&) { Note("reward"); },
            .onHidden = [this](const AdInfo&) { Note("hidden"); },
        });
        return *network;
    }
    IRewardedAdNetwork& StartReady() {
        Start().Initialize("test-key", [this](bool ok, const std::string&) { isReady = ok; });
        Run(net.initSeconds);
        EXPECT_TRUE(isReady);
        return *network;
    }
    // Clears `events` but not `revenues`, so a test starts with an empty event list while
    // revenues[0] already holds the value of this first load.
    IRewardedAdNetwork& StartLoaded() {
        StartReady().LoadRewardedAd("");
        Run(net.loadSeconds);
        EXPECT_TRUE(network->IsRewardedAdReady());
        events.clear();
        return *network;
    }
    void Show() {
        // The completion is noted in `events` as well, which lets a test check where it falls:
        // after "hidden" for an ad that was closed.
        network->ShowRewardedAd("placement", [this](AdShowResult r) {
            Note(std::string("done: ") + sdk::AdShowResultName(r));
            result = r;
        });
    }
    // A negative revenue means the event carries none; zero would still be stored. That leaves
    // "loaded" and "revenue" as the events that add to `revenues`, in the order they arrive.
    void Note(const std::string& event, double revenue = -1.0) {
        events.push_back(event);
        if (revenue >= 0.0) revenues.push_back(revenue);
    }
    sdk::RewardedAdOverlay* Overlay() { return services->ActiveOverlay(); }

    sdk::AdNetworkSettings net;
    IRewardedAdNetwork* network = nullptr;
    std::vector<std::string> events;
    std::vector<double> revenues;
    // Empty until the show's completion runs, so EXPECT_FALSE(result) means "not finished yet",
    // not a bad outcome.
    std::optional<AdShowResult> result;
    bool isReady = false;
};

TEST_F(LocalAdNetworkTest, StartsAfterItsInitTime) {
    Start().Initialize("test-key", [this](bool ok, const std::string&) { isReady = ok; });
    // 28 of the 30 frames; the next Run adds the last two.
    Run(net.initSeconds - 2 * sdktest::Frame);
    EXPECT_FALSE(network->IsInitialized());
    Run(2 * sdktest::Frame);
    EXPECT_TRUE(network->IsInitialized());
    EXPECT_TRUE(isReady);
}

TEST_F(LocalAdNetworkTest, FailingStartLeavesItSilent) {
    net.isInitFailing = true;
    std::string error;
    Start().Initialize("test-key", [&](bool ok, const std::string& e) {
        isReady = ok;
        error = e;
    });
    Run(1.0);
    EXPECT_FALSE(isReady);
    // isReady is false from the start, so the error text is what proves that the callback ran.
    EXPECT_FALSE(error.empty());
    network->LoadRewardedAd("");
    Run(net.loadSeconds + 0.1);
    // A load on a network that failed to start is still answered, with one failure, and not left
    // hanging.
    EXPECT_EQ(events, std::vector<std::string>{"load failed: not initialised"});
}

TEST_F(LocalAdNetworkTest, LoadAnswersAfterItsLatency) {
    StartReady().LoadRewardedAd("");
    // 89 of the 90 frames, so the answer has to fall in the very next one.
    Run(net.loadSeconds - sdktest::Frame);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(network->IsRewardedAdReady());
    Run(sdktest::Frame);
    EXPECT_EQ(events, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(network->IsRewardedAdReady());
}

TEST_F(LocalAdNetworkTest, LatencyIsRealTimeAndHoldsWhilePaused) {
    StartReady().LoadRewardedAd("");
    scene.GetClock().timeScale = 0.0f;
    network->SetPaused(true);
    Run(net.loadSeconds * 3);
    EXPECT_TRUE(events.empty());
    // The time scale stays at 0 from here on and the load still arrives, so it was the pause that
    // held it back and not the scaled clock.
    network->SetPaused(false);
    Run(net.loadSeconds);
    EXPECT_EQ(events, std::vector<std::string>{"loaded"});
}

TEST_F(LocalAdNetworkTest, OneLoadAtATime) {
    StartReady().LoadRewardedAd("");
    Run(0.5);
    // Asked 30 frames into a 90-frame load. A second load of its own would end at frame 120, the
    // last one run below, and would add another "loaded".
    network->LoadRewardedAd("");
    Run(net.loadSeconds);
    EXPECT_EQ(events, std::vector<std::string>{"loaded"});
}

TEST_F(LocalAdNetworkTest, LoadWhileLoadedRefreshesTheAdAndKeepsItReady) {
    // Widens the range to 0.02 to 0.05 so that two draws can differ. It must come before
    // StartLoaded, which copies `net`.
    net.revenueMax = 0.05;
    StartLoaded();
    network->LoadRewardedAd("");
    network->LoadRewardedAd("");
    Run(net.loadSeconds - sdktest::Frame);
    EXPECT_TRUE(network->IsRewardedAdReady());
    Run(sdktest::Frame);
    EXPECT_EQ(events, std::vector<std::string>{"loaded"});
    // One value from the load in StartLoaded and one from the refresh; the repeated request added
    // none.
    EXPECT_EQ(revenues.size(), 2u);
    EXPECT_NE(revenues[0], revenues[1]) << "a fresh ad";
}

// The network alone, stepped by hand: loads answer in the step after the request.
struct DirectNetwork {
    // One Tick as long as the init time finishes the start. The settings are taken by value, so a
    // test may change its own copy afterwards without touching this network.
    explicit DirectNetwork(sdk::AdNetworkSettings settings) : network("max", settings) {
        network.Initialize("k", {});
        network.Tick(settings.initSeconds);
    }
    // Loads and, when an ad came, shows it and closes it at once.
    bool LoadAndUse() {
        network.LoadRewardedAd("");
        // The three zero-length ticks in turn answer the load, put the ad up and take the close.
        // That needs loadSeconds and closeAfterSeconds of 0; otherwise the load would still be
        // pending here, or Close would be ignored. The ad is used up at the end, so the next call
        // starts with none.
        network.Tick(0.0);
        if (!network.IsRewardedAdReady()) return false;
        network.ShowRewardedAd("", {});
        network.Tick(0.0);
        network.Overlay()->Close();
        network.Tick(0.0);
        return true;
    }
    sdk::LocalRewardedAdNetwork network;
};

TEST_F(LocalAdNetworkTest, FillRateDecidesHowManyLoadsGetAnAd) {
    struct Case {
        double fillRate;
        int minFilled;
        int maxFilled;
    };
    net.loadSeconds = 0.0;
    net.closeAfterSeconds = 0.0;
    // At rate 0.3, 400 loads should fill about 120 times, and the bounds allow 30 either way.
    // Rates 0 and 1 leave nothing to chance, so their bounds are exact.
    for (const Case& c : {Case{0.0, 0, 0}, Case{1.0, 400, 400}, Case{0.3, 90, 150}}) {
        SCOPED_TRACE(c.fillRate);
        net.fillRate = c.fillRate;
        DirectNetwork direct(net);
        int noFills = 0;
        direct.network.SetEvents(
            {.onLoadFailed = [&](const std::string& e) { noFills += e == "No fill"; }});
        int filled = 0;
        for (int i = 0; i < 400; ++i)
            filled += direct.LoadAndUse();
        EXPECT_GE(filled, c.minFilled);
        EXPECT_LE(filled, c.maxFilled);
        // A load ends either in an ad or in "No fill"; a lost answer or another error text would
        // leave the sum short of 400.
        EXPECT_EQ(filled + noFills, 400);
    }
}

TEST_F(LocalAdNetworkTest, FailedRefreshKeepsTheLoadedAd) {
    net.loadSeconds = 0.0;
    net.fillRate = 0.5;
    DirectNetwork direct(net);
    sdk::LocalRewardedAdNetwork& n = direct.network;
    int failures = 0;
    n.SetEvents({.onLoadFailed = [&](const std::string&) { ++failures; }});
    int failedRefreshes = 0;
    // No ad is shown in this loop, so once one load has filled, the network has to stay ready and
    // each later failure counts as a failed refresh.
    for (int i = 0; i < 40; ++i) {
        bool wasReady = n.IsRewardedAdReady();
        int failuresBefore = failures;
        n.LoadRewardedAd("");
        n.Tick(0.0);
        if (wasReady && failures > failuresBefore) {
            ++failedRefreshes;
            EXPECT_TRUE(n.IsRewardedAdReady());
        }
    }
    // Without this the test could pass with no refresh having failed, and so with nothing checked.
    EXPECT_GT(failedRefreshes, 0);
}

TEST_F(LocalAdNetworkTest, SameSeedSameFills) {
    net.loadSeconds = 0.0;
    net.closeAfterSeconds = 0.0;
    net.fillRate = 0.5;
    DirectNetwork a(net), b(net);
    // Set after a and b have taken their copies, so 99 reaches `other` alone.
    net.seed = 99;
    DirectNetwork other(net);
    std::vector<bool> fillsA, fillsB, fillsOther;
    // The three networks take turns, so a and b can match only if each draws from its own random
    // state; a shared one would deal them different numbers.
    for (int i = 0; i < 50; ++i) {
        fillsA.push_back(a.LoadAndUse());
        fillsB.push_back(b.LoadAndUse());
        fillsOther.push_back(other.LoadAndUse());
    }
    EXPECT_EQ(fillsA, fillsB);
    EXPECT_NE(fillsA, fillsOther);
}

TEST_F(LocalAdNetworkTest, FirstLoadsFailThenFill) {
    net.failFirstLoads = 2;
    StartReady();
    // The first two loads use up the forced failures; the third goes by the fill rate of 1.0 and
    // gets an ad.
    for (int i = 0; i < 3; ++i) {
        network->LoadRewardedAd("");
        Run(net.loadSeconds);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"load failed: Network error",
                                                "load failed: Network error", "loaded"}));
}

TEST_F(LocalAdNetworkTest, RevenueIsDrawnPerLoadWithinTheRange) {
    net.revenueMin = 0.01;
    net.revenueMax = 0.05;
    net.closeAfterSeconds = 0.0;
    StartReady();
    for (int i = 0; i < 20; ++i) {
        network->LoadRewardedAd("");
        Run(net.loadSeconds);
        Show();
        Run(sdktest::Frame);
        Overlay()->Close();
        Run(sdktest::Frame);
    }
    // Each load's revenue is also what its impression pays.
    ASSERT_EQ(revenues.size(), 40u);
    // Entry i is the value announced on loading and i + 1 the one paid on display. Stepping by 2
    // goes from load to load, so revenues[0] and revenues[2] are separate draws.
    for (size_t i = 0; i < revenues.size(); i += 2) {
        EXPECT_GE(revenues[i], 0.01);
        EXPECT_LE(revenues[i], 0.05);
        EXPECT_DOUBLE_EQ(revenues[i + 1], revenues[i]);
    }
    EXPECT_NE(revenues[0], revenues[2]);
}

TEST_F(LocalAdNetworkTest, RewardOnlyWhenTheAdRunsToTheEnd) {
    StartLoaded();
    Show();
    EXPECT_EQ(Overlay(), nullptr) << "the ad goes up in the next frame";
    Run(sdktest::Frame);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_FALSE(network->IsRewardedAdReady());
    EXPECT_EQ(Overlay()->Ad().placement, "placement");
    // Still the full 10 s: the frame that puts the ad up takes nothing off the countdown.
    EXPECT_DOUBLE_EQ(Overlay()->TimeLeft(), net.adSeconds);

    Run(net.adSeconds - 0.5);
    EXPECT_NEAR(Overlay()->TimeLeft(), 0.5, 1e-3);
    EXPECT_TRUE(Overlay()->CanClose());
    EXPECT_FALSE(Overlay()->IsRewardEarned());
    Run(0.5);
    // The reward is earned when the countdown reaches zero, but the completion waits for the
    // close, so `result` is still empty 5 s later.
    EXPECT_TRUE(Overlay()->IsRewardEarned());
    EXPECT_DOUBLE_EQ(Overlay()->TimeLeft(), 0.0);
    Run(5.0);
    ASSERT_NE(Overlay(), nullptr) << "waits for the close button";
    EXPECT_FALSE(result);

    Overlay()->Close();
    Run(sdktest::Frame);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(result, AdShowResult::Rewarded);
    EXPECT_EQ(events, (std::vector<std::string>{"displayed", "revenue", "reward", "hidden",
                                                "done: rewarded"}));
    EXPECT_DOUBLE_EQ(revenues.back(), 0.02);
}

TEST_F(LocalAdNetworkTest, ClosingEarlyForfeitsTheReward) {
    StartLoaded();
    Show();
    // One frame to put the ad up, then 174 of the 180 before it may be closed.
    Run(sdktest::Frame + net.closeAfterSeconds - 0.1);
    EXPECT_FALSE(Overlay()->CanClose());
    // Too early, so it has no effect. It is not remembered either: the ad is still up once the
    // limit has passed and needs the second Close.
    Overlay()->Close();
    Run(sdktest::Frame);
    ASSERT_NE(Overlay(), nullptr) << "no close button yet";
    Run(0.1);
    ASSERT_TRUE(Overlay()->CanClose());
    Overlay()->Close();
    Run(sdktest::Frame);
    EXPECT_EQ(result, AdShowResult::ClosedEarly);
    EXPECT_EQ(events,
              (std::vector<std::string>{"displayed", "revenue", "hidden", "done: closed early"}));
}

TEST_F(LocalAdNetworkTest, UnattendedAdClosesItselfAtTheEnd) {
    net.isClosedAtEnd = true;
    StartLoaded();
    Show();
    // 601 frames: one to put the ad up and 600 for its length, with no call to Close.
    Run(sdktest::Frame + net.adSeconds);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(result, AdShowResult::Rewarded);
}

TEST_F(LocalAdNetworkTest, CountdownRunsAtTimeScaleZeroAndHoldsWhilePaused) {
    StartLoaded();
    Show();
    Run(sdktest::Frame);
    scene.GetClock().timeScale = 0.0f;
    Run(2.0);
    EXPECT_NEAR(Overlay()->TimeLeft(), net.adSeconds - 2.0, 1e-3);
    network->SetPaused(true);
    // The first 2 s took the countdown from 10 to 8 although the time scale was 0; these 2 s must
    // leave it at 8.
    Run(2.0);
    EXPECT_NEAR(Overlay()->TimeLeft(), net.adSeconds - 2.0, 1e-3);
}

TEST_F(LocalAdNetworkTest, ShowsThatCannotHappenFail) {
    struct Case {
        const char* name;
        bool isLoaded;
        double showFailRate;
        const char* error;
    };
    net.loadSeconds = 0.0;
    // The second case is made certain by a fail rate of 1.0. Both failures must be reported twice,
    // through the show's own completion and through onDisplayFailed.
    for (const Case& c : {Case{"nothing loaded", false, 0.0, "no ad loaded"},
                          Case{"network fails", true, 1.0, "the ad could not be displayed"}}) {
        SCOPED_TRACE(c.name);
        net.showFailRate = c.showFailRate;
        DirectNetwork direct(net);
        sdk::LocalRewardedAdNetwork& n = direct.network;
        std::vector<std::string> errors;
        n.SetEvents({.onDisplayFailed = [&](const std::string& e) { errors.push_back(e); }});
        if (c.isLoaded) {
            n.LoadRewardedAd("");
            n.Tick(0.0);
        }
        std::optional<AdShowResult> r;
        n.ShowRewardedAd("", [&](AdShowResult x) { r = x; });
        n.Tick(0.0);
        EXPECT_EQ(r, AdShowResult::Failed);
        EXPECT_EQ(errors, std::vector<std::string>{c.error});
        EXPECT_EQ(n.Overlay(), nullptr);
        EXPECT_FALSE(n.IsRewardedAdReady()) << "a failed show uses the ad up";
    }
}

TEST_F(LocalAdNetworkTest, SecondShowWhileOneIsUpFails) {
    StartLoaded();
    Show();
    Run(sdktest::Frame);
    std::optional<AdShowResult> second;
    // This show has its own completion, so the refusal lands in `second` while the first show
    // keeps its overlay and its `result` stays empty.
    network->ShowRewardedAd("", [&](AdShowResult r) { second = r; });
    Run(sdktest::Frame);
    EXPECT_EQ(second, AdShowResult::Failed);
    EXPECT_NE(Overlay(), nullptr);
    EXPECT_FALSE(result);
}

TEST_F(LocalAdNetworkTest, TapsOnTheAdAreReported) {
    StartLoaded();
    Show();
    Run(sdktest::Frame);
    // Both taps come before the same frame and must be reported as two, not merged into one.
    Overlay()->Click();
    Overlay()->Click();
    Run(sdktest::Frame);
    EXPECT_EQ(std::count(events.begin(), events.end(), "clicked"), 2);
}

TEST_F(LocalAdNetworkTest, AppKeyIsNeverLogged) {
    // Capturing starts before StartReady, so it covers the install and the Initialize call that is
    // handed "test-key".
    engine::LogCapture log;
    StartReady();
    for (const engine::LogRecord& r : log.Records())
        EXPECT_EQ(r.message.find("test-key"), std::string::npos) << r.message;
}

}  // namespace
