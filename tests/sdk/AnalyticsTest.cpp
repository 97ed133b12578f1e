/*
 * Checks what LocalAnalytics writes to its file and to the log. Most tests send events through
 * LogEvent, then read analytics.jsonl back with Lines or search a LogCapture. The fixture's
 * installed services are used where the data folder matters; the tests for the dependency check
 * and for a bad or absent folder build their own LocalAnalytics, which they can step and configure
 * directly.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "sdk/IAnalytics.h"
#include "sdk/LocalAnalytics.h"
#include "tests/sdk/SdkTestSupport.h"

using nlohmann::json;

namespace {

class AnalyticsTest : public sdktest::ServicesFixture {
protected:
    // Reads the whole file again on each call and parses it line by line. A line that is not
    // complete JSON makes json::parse throw, so the test fails instead of skipping it.
    std::vector<json> Lines() {
        std::vector<json> lines;
        std::istringstream in(testsupport::ReadFile(dir / "analytics.jsonl"));
        for (std::string line; std::getline(in, line);)
            lines.push_back(json::parse(line));
        return lines;
    }
};

TEST_F(AnalyticsTest, EventsAreAppendedAsJsonLinesAndLogged) {
    sdk::IAnalytics& analytics = Install().Analytics();
    engine::LogCapture log;
    analytics.LogEvent("LevelLoaded_07");
    Run(1.5);
    analytics.LogEvent("ad_impression", {{"ad_platform", std::string("AppLovin")},
                                         {"ad_source", std::string("Local Mediation A")},
                                         {"count", int64_t{3}},
                                         {"currency", std::string("USD")},
                                         {"value", 0.0125}});
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    // The JSON library compares numbers by value, so the integer 0 here also matches a stored 0.0.
    EXPECT_EQ(lines[0], json::parse(R"({"time": 0, "event": "LevelLoaded_07", "params": {}})"));
    // The clock advances in frames, so the stamp may miss 1.5 by a rounding error; hence the
    // tolerance.
    EXPECT_NEAR(lines[1]["time"].get<double>(), 1.5, 1e-3);
    EXPECT_EQ(lines[1]["event"], "ad_impression");
    EXPECT_EQ(lines[1]["params"]["count"], 3);
    EXPECT_DOUBLE_EQ(lines[1]["params"]["value"].get<double>(), 0.0125);
    // Parsed back the object is sorted; the file itself keeps the order given.
    std::string text = testsupport::ReadFile(dir / "analytics.jsonl");
    EXPECT_LT(text.find("ad_platform"), text.find("ad_source"));
    EXPECT_LT(text.find("currency"), text.find("value"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Analytics event LevelLoaded_07"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "\"value\":0.0125"));
}

TEST_F(AnalyticsTest, ReadyOnlyAfterAnAvailableDependencyCheck) {
    struct Case {
        sdk::DependencyStatus status;
        bool isReady;
    };
    // Either status takes the same half second to answer; only Available leaves the service ready.
    for (const Case& c : {Case{sdk::DependencyStatus::Available, true},
                          Case{sdk::DependencyStatus::UnavailableMissing, false}}) {
        SCOPED_TRACE(sdk::DependencyStatusName(c.status));
        sdk::AnalyticsSettings s{.dependencyStatus = c.status, .checkSeconds = 0.5};
        sdk::LocalAnalytics analytics(s, {}, {});
        // Stays empty until the callback runs, which tells "no answer yet" from any status.
        std::optional<sdk::DependencyStatus> answer;
        analytics.CheckAndFixDependencies([&](sdk::DependencyStatus st) { answer = st; });
        analytics.Tick(0.4);
        EXPECT_FALSE(answer);
        EXPECT_FALSE(analytics.IsReady());
        // 0.4 + 0.1 reaches checkSeconds, so the answer is due in this very tick.
        analytics.Tick(0.1);
        EXPECT_EQ(answer, c.status);
        EXPECT_EQ(analytics.IsReady(), c.isReady);
    }
}

TEST_F(AnalyticsTest, CollectionOffDropsEvents) {
    sdk::IAnalytics& analytics = Install().Analytics();
    // Events sent while collection is off are lost, not queued: turning it on again brings back
    // only what follows.
    analytics.SetCollectionEnabled(false);
    analytics.LogEvent("dropped");
    analytics.SetCollectionEnabled(true);
    analytics.LogEvent("kept");
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "kept");
}

TEST_F(AnalyticsTest, NamesServicesWouldRefuseAreWarnedOnceAndWritten) {
    sdk::IAnalytics& analytics = Install().Analytics();
    engine::LogCapture log;
    analytics.LogEvent("Room_Buy_Living Room");
    analytics.LogEvent("Room_Buy_Living Room");
    analytics.LogEvent("9lives", {{"fine_name", std::string("x")}});
    // Three events give two warnings, because the repeated name with a space warns once and
    // "9lives" adds its own. The warning does not stop the writing, so all three lines are in the
    // file.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
    EXPECT_EQ(Lines().size(), 3u);
}

TEST_F(AnalyticsTest, UnwritableFileFallsBackToTheLog) {
    // A plain file stands where the data folder should be, so nothing can be created beneath it.
    testsupport::WriteFile(dir / "blocker", "");
    sdk::LocalAnalytics analytics({}, dir / "blocker", {});
    // Capturing starts after construction, so the single error counted below comes from logging
    // the events, and the second event does not repeat it.
    engine::LogCapture log;
    analytics.LogEvent("first");
    analytics.LogEvent("second");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Analytics event second"));
}

TEST_F(AnalyticsTest, WithoutADataFolderOnlyTheLog) {
    sdk::LocalAnalytics analytics({}, {}, {});
    engine::LogCapture log;
    analytics.LogEvent("first");
    EXPECT_TRUE(analytics.File().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Analytics event first"));
}

}  // namespace
