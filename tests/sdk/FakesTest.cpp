// The scripted fakes answer exactly as told: their sequences are what tests of the game rely on.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "sdk/FakeRemoteConfig.h"
#include "sdk/FakeRewardedAdNetwork.h"

using sdk::AdShowResult;

namespace {

// Runs one full load and show for each result and compares the exact order of callbacks. The
// completion callback records "done" in the same list, which proves that it comes after the
// network's own events.
TEST(FakeRewardedAdNetworkTest, ShowEndsWithTheEventsOfItsResult) {
    struct Case {
        AdShowResult result;
        std::vector<std::string> events;
    };
    // Closing early still shows the ad and pays revenue, but gives no reward. A failed show
    // reports neither display nor revenue, and no hidden event either.
    const Case cases[] = {
        {AdShowResult::Rewarded, {"displayed", "revenue 0.05", "reward", "hidden", "done"}},
        {AdShowResult::ClosedEarly, {"displayed", "revenue 0.05", "hidden", "done"}},
        {AdShowResult::Failed, {"display failed", "done"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(sdk::AdShowResultName(c.result));
        // A new fake for each case keeps events and readiness from leaking into the next.
        sdk::FakeRewardedAdNetwork fake("max");
        std::vector<std::string> events;
        fake.SetEvents({
            .onDisplayed = [&](const sdk::AdInfo&) { events.push_back("displayed"); },
            .onDisplayFailed = [&](const std::string&) { events.push_back("display failed"); },
            .onRevenuePaid =
                [&](const sdk::AdInfo& ad) {
                    // std::to_string gives six decimals, "0.050000"; the first four characters
                    // leave "0.05".
                    events.push_back("revenue " + std::to_string(ad.revenue).substr(0, 4));
                },
            .onRewardReceived = [&](const sdk::AdInfo&) { events.push_back("reward"); },
            .onHidden = [&](const sdk::AdInfo&) { events.push_back("hidden"); },
        });
        // Loading stays pending until FinishLoad, whose argument becomes the revenue reported by
        // the show.
        fake.LoadRewardedAd("unit");
        EXPECT_TRUE(fake.IsLoading());
        fake.FinishLoad(0.05);
        EXPECT_TRUE(fake.IsRewardedAdReady());
        std::optional<AdShowResult> result;
        fake.ShowRewardedAd("place", [&](AdShowResult r) {
            events.push_back("done");
            result = r;
        });
        // The ad is used up when the show starts, not when it ends, and no result makes it ready
        // again.
        EXPECT_FALSE(fake.IsRewardedAdReady());
        fake.FinishShow(c.result);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(result, c.result);
        EXPECT_FALSE(fake.IsRewardedAdReady());
        EXPECT_EQ(fake.LastPlacement(), "place");
    }
}

// Each request is answered by its matching Finish call, so a test can look at the state in
// between. Defaults are readable before their callback, while fetched values wait for a finished
// activation.
TEST(FakeRemoteConfigTest, AnswersAsScripted) {
    sdk::FakeRemoteConfig fake;
    bool hasDefaults = false;
    fake.SetDefaults({{"ad_timeout", "15"}}, [&] { hasDefaults = true; });
    EXPECT_FALSE(hasDefaults);
    EXPECT_EQ(fake.GetString("ad_timeout"), "15");
    fake.FinishSetDefaults();
    EXPECT_TRUE(hasDefaults);

    std::optional<sdk::TaskResult> fetched;
    fake.Fetch(0.0, [&](const sdk::TaskResult& r) { fetched = r; });
    sdk::FetchInfo throttled{.lastFetchStatus = sdk::FetchInfo::Status::Failure,
                             .lastFetchFailureReason = sdk::FetchInfo::FailureReason::Throttled};
    // The faulted fetch is given a value too; "5" must never become readable.
    fake.FinishFetch(sdk::TaskResult::Faulted("throttled"), throttled, {{"ad_timeout", "5"}});
    ASSERT_TRUE(fetched);
    EXPECT_TRUE(fetched->IsFaulted());
    EXPECT_EQ(fake.Info().lastFetchFailureReason, sdk::FetchInfo::FailureReason::Throttled);

    // A fetch may be made without a callback; its outcome still counts in FetchCalls, which ends
    // at 2.
    fake.Fetch(0.0, {});
    fake.FinishFetch(sdk::TaskResult::Completed(),
                     {.lastFetchStatus = sdk::FetchInfo::Status::Success}, {{"ad_timeout", "20"}});
    std::optional<bool> changed;
    fake.Activate([&](bool c) { changed = c; });
    // Activate alone changes nothing: the default 15 stays until FinishActivate swaps in 20.
    EXPECT_EQ(fake.GetString("ad_timeout"), "15");
    fake.FinishActivate();
    EXPECT_EQ(changed, true);
    EXPECT_EQ(fake.GetString("ad_timeout"), "20");
    EXPECT_EQ(fake.FetchCalls(), 2);
}

}  // namespace
