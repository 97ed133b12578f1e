/*
 * Drives the remote configuration service against a local HTTP server whose answer is picked by
 * the request path. Defaults are set first, a fetch then brings values in while frames run, and
 * only an activation makes them readable in place of the defaults. Results come back through
 * callbacks, so the fixture's helpers step the scene until one has arrived. Typed getters parse
 * the stored text on reading and fall back to the caller's value. The answer parser and the typed
 * readings of a single value are also tested directly, without a server.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "sdk/IRemoteConfig.h"
#include "sdk/LocalRemoteConfig.h"
#include "sdk/detail/RemoteConfigAnswer.h"
#include "tests/net/NetTestSupport.h"
#include "tests/net/TestHttpServer.h"
#include "tests/sdk/SdkTestSupport.h"

using nettest::TestResponse;
using sdk::ConfigValue;
using sdk::FetchInfo;
using sdk::TaskResult;

namespace {

// The two `/config` checks match by prefix, so an address with a query string is served as well;
// the other paths must match exactly. `isBroken` affects `/config` alone and has to be tested
// before the normal answer, which would otherwise win.
TestResponse Route(const std::string& path, bool isBroken) {
    if (path.starts_with("/config") && isBroken) return {.body = "<html>maintenance</html>"};
    if (path.starts_with("/config"))
        return {.body = R"({"ad_timeout": "20", "ad_inhouse": "5-v-s-n"})"};
    if (path == "/typed") return {.body = R"({"n": 7, "x": 0.5, "b": true, "bad": [1], "o": {}})"};
    if (path == "/entries")
        return {.body = R"({"entries": {"ad_timeout": "25"}, "state": "UPDATE"})"};
    if (path == "/html") return {.body = "<html>maintenance</html>"};
    if (path == "/array") return {.body = R"(["ad_timeout", "20"])"};
    if (path == "/text") return {.body = R"("ad_timeout")"};
    // Announces 100 bytes but carries only 15, so the answer ends in the middle of the object.
    if (path == "/short") return {.body = R"({"ad_timeout": )", .contentLength = 100};
    if (path == "/stall") return {.isStalled = true};
    return {.status = 404, .body = "missing"};
}

class RemoteConfigTest : public sdktest::ServicesFixture {
protected:
    // The settings must be filled in before `Install()`, which hands them to the services. An
    // empty path gives an empty address instead of the server's root, which is how tests ask for a
    // service with no remote source.
    sdk::IRemoteConfig& Start(const std::string& path, double timeout = 10.0) {
        settings.remoteConfig = {.url = path.empty() ? "" : server.Url(path),
                                 .timeoutSeconds = timeout};
        sdk::IRemoteConfig& config = Install().RemoteConfig();
        config.SetDefaults({{"ad_inhouse", ""}, {"ad_timeout", "15"}}, {});
        return config;
    }
    // Fetches and runs frames until the fetch ends; no frame runs while the answer travels.
    TaskResult Fetch(sdk::IRemoteConfig& config) {
        // Empty until the callback has run, which lets the wait below tell "no answer yet" from
        // any kind of result.
        std::optional<TaskResult> result;
        config.Fetch(0.0, [&](const TaskResult& r) { result = r; });
        EXPECT_TRUE(nettest::RunUntil(scene, services->Http(), [&] { return result.has_value(); }))
            << "the fetch never ended";
        // If the wait gave up, the caller gets a canceled result rather than a read of an empty
        // optional; the failed expectation above has already marked the test.
        return result.value_or(TaskResult::Canceled());
    }
    // Returns what the callback reports: whether activation changed anything. One frame must be
    // enough for the callback to arrive; if it does not, the test is marked failed and false is
    // returned.
    bool Activate(sdk::IRemoteConfig& config) {
        std::optional<bool> changed;
        config.Activate([&](bool c) { changed = c; });
        Run(sdktest::Frame);
        EXPECT_TRUE(changed);
        return changed.value_or(false);
    }

    // Must come before `server`, because the handler reads it and members are destroyed in reverse
    // order. Atomic, as a test changes it while the server is running.
    std::atomic<bool> isServerBroken{false};
    nettest::TestHttpServer server{
        [this](const std::string& path) { return Route(path, isServerBroken); }};
};

TEST_F(RemoteConfigTest, FetchedValuesAreReadOnlyAfterActivation) {
    sdk::IRemoteConfig& config = Start("/config");
    Run(sdktest::Frame);
    EXPECT_EQ(config.GetString("ad_timeout"), "15");
    EXPECT_EQ(config.GetValue("ad_timeout").GetSource(), ConfigValue::Source::Default);

    TaskResult result = Fetch(config);
    EXPECT_TRUE(result.IsCompleted());
    EXPECT_EQ(config.Info().lastFetchStatus, FetchInfo::Status::Success);
    EXPECT_NE(config.Info().fetchTime.time_since_epoch().count(), 0);
    EXPECT_EQ(config.GetString("ad_timeout"), "15") << "not before activation";

    EXPECT_TRUE(Activate(config));
    EXPECT_EQ(config.GetString("ad_timeout"), "20");
    EXPECT_EQ(config.GetValue("ad_timeout").GetSource(), ConfigValue::Source::Remote);
    EXPECT_EQ(config.GetString("ad_inhouse"), "5-v-s-n");
    // The remote value is the text "20"; it is parsed on reading, so the fallback 30 is not used.
    EXPECT_EQ(config.GetLong("ad_timeout", 30), 20);
    // Both names exist as defaults and as remote values, yet each is listed once, in alphabetical
    // order.
    EXPECT_EQ(config.Keys(), (std::vector<std::string>{"ad_inhouse", "ad_timeout"}));
    EXPECT_FALSE(Activate(config)) << "nothing new waits";
}

TEST_F(RemoteConfigTest, NumbersAndBooleansBecomeTextsAndOtherValuesAreSkipped) {
    sdk::IRemoteConfig& config = Start("/typed");
    engine::LogCapture log;
    EXPECT_TRUE(Fetch(config).IsCompleted());
    Activate(config);
    EXPECT_EQ(config.GetString("n"), "7");
    EXPECT_EQ(config.GetString("x"), "0.5");
    EXPECT_EQ(config.GetString("b"), "true");
    // A skipped value leaves no trace: `bad` has no default either, so reading it gives the static
    // source, the same as for a name nobody set.
    EXPECT_EQ(config.GetValue("bad").GetSource(), ConfigValue::Source::Static);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "value of bad"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "value of o"));
}

TEST_F(RemoteConfigTest, ValuesUnderEntriesAreTaken) {
    sdk::IRemoteConfig& config = Start("/entries");
    EXPECT_TRUE(Fetch(config).IsCompleted());
    Activate(config);
    EXPECT_EQ(config.GetString("ad_timeout"), "25");
    // Once the answer has an `entries` object, its siblings are not taken as values, so `state`
    // stays unknown.
    EXPECT_EQ(config.GetValue("state").GetSource(), ConfigValue::Source::Static);
}

// Any server or proxy may answer; one nested far deeper than any configuration is read without
// recursing through it.
TEST(RemoteConfigAnswer, DeepNestingUnderEntriesIsSkippedNotRecursed) {
    // Deep enough that one call per level would be likely to exhaust the stack. `b` comes after
    // the nested value, so finding it shows that the parser skipped to the matching end and went
    // on reading.
    const int depth = 100000;
    const std::string body = "{\"entries\": {\"a\": " + std::string(depth, '[') +
                             std::string(depth, ']') + ", \"b\": 2}}";
    std::string problem;
    std::optional<sdk::IRemoteConfig::Values> values =
        sdk::detail::ParseRemoteConfigAnswer(body, "test", problem);
    ASSERT_TRUE(values.has_value()) << problem;
    EXPECT_EQ(values->at("b"), "2");
    EXPECT_FALSE(values->contains("a"));
}

TEST_F(RemoteConfigTest, BrokenAnswersFailTheFetchAndTheDefaultsStay) {
    // `/missing` has no route and gets the 404; the other four answer with a body that is not a
    // complete JSON object.
    for (const char* path : {"/html", "/array", "/text", "/short", "/missing"}) {
        SCOPED_TRACE(path);
        // Each path gets its own scene and services, so no status, value or callback carries over
        // from the previous one. The hub is therefore updated by hand instead of through the
        // fixture's scene.
        engine::Scene own;
        sdk::ServiceSettings s;
        s.remoteConfig.url = server.Url(path);
        sdk::Services hub(own, s, {});
        sdk::IRemoteConfig& config = hub.RemoteConfig();
        config.SetDefaults({{"ad_timeout", "15"}}, {});
        engine::LogCapture log;
        std::optional<TaskResult> result;
        config.Fetch(0.0, [&](const TaskResult& r) { result = r; });
        ASSERT_TRUE(nettest::RunUntil(
            hub.Http(), [&] { return result.has_value(); },
            [&] { hub.Update(sdktest::Frame, sdktest::Frame); }));
        EXPECT_TRUE(result->IsFaulted());
        // Has to stop the test on failure only for this path's sake: one failed fetch reports
        // exactly one error, not one per layer.
        ASSERT_EQ(result->errors.size(), 1u);
        EXPECT_EQ(config.Info().lastFetchStatus, FetchInfo::Status::Failure);
        EXPECT_EQ(config.Info().lastFetchFailureReason, FetchInfo::FailureReason::Error);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, server.Url(path)));
        // Activating after a failure must not disturb anything: no values were fetched, so the
        // default "15" is still read.
        config.Activate({});
        hub.Update(sdktest::Frame, sdktest::Frame);
        EXPECT_EQ(config.GetString("ad_timeout"), "15");
    }
}

TEST_F(RemoteConfigTest, AFailedFetchKeepsEarlierValues) {
    sdk::IRemoteConfig& config = Start("/config");
    Fetch(config);
    Activate(config);
    // From here the same address answers with HTML, so the second fetch fails after a good one has
    // been activated. Activation then reports no change and "20" remains.
    isServerBroken = true;
    EXPECT_TRUE(Fetch(config).IsFaulted());
    EXPECT_FALSE(Activate(config));
    EXPECT_EQ(config.GetString("ad_timeout"), "20");
}

TEST_F(RemoteConfigTest, SilentServerTimesOutOnTheServiceClock) {
    sdk::IRemoteConfig& config = Start("/stall", 10.0);
    engine::LogCapture log;
    std::optional<TaskResult> result;
    config.Fetch(0.0, [&](const TaskResult& r) { result = r; });
    // Runs 598 frames, two short of the limit, where the fetch must still be pending. The two
    // frames below bring the total to 600, which is 10 s of scene time, so the test does not wait
    // ten real seconds.
    Run(10.0 - 2 * sdktest::Frame);
    EXPECT_FALSE(result);
    EXPECT_EQ(config.Info().lastFetchStatus, FetchInfo::Status::Pending);
    Run(2 * sdktest::Frame);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->IsFaulted());
    EXPECT_EQ(result->errors[0].message, "no answer within 10 s");
    EXPECT_EQ(config.Info().lastFetchStatus, FetchInfo::Status::Failure);
    EXPECT_EQ(config.GetString("ad_timeout"), "15");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(RemoteConfigTest, NoAddressMeansNoRemoteValues) {
    sdk::IRemoteConfig& config = Start("");
    TaskResult result = Fetch(config);
    EXPECT_TRUE(result.IsFaulted());
    EXPECT_EQ(config.GetString("ad_timeout"), "15");
    // The fetch fails without sending a request, even though a server is running.
    EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(RemoteConfigTest, QueryOfTheAddressIsNeverLogged) {
    sdk::IRemoteConfig& config = Start("/config?key=SECRET123");
    engine::LogCapture log;
    Fetch(config);
    EXPECT_FALSE(log.ContainsText("SECRET123"));
    // The address without its query is still logged, so a log line can be traced to its source.
    EXPECT_TRUE(log.ContainsText(server.Url("/config")));
}

TEST_F(RemoteConfigTest, CacheAgeDecidesWhetherTheServerIsAsked) {
    sdk::IRemoteConfig& config = Start("/config");
    Fetch(config);
    EXPECT_EQ(server.RequestCount(), 1);
    std::optional<TaskResult> cached;
    // The first argument is the accepted age in seconds. The answer fetched a moment ago is well
    // under 3600 s old, so the callback completes within a frame and the request count stays at 1.
    config.Fetch(3600.0, [&](const TaskResult& r) { cached = r; });
    Run(sdktest::Frame);
    ASSERT_TRUE(cached);
    EXPECT_TRUE(cached->IsCompleted());
    EXPECT_EQ(server.RequestCount(), 1);
    Fetch(config);
    EXPECT_EQ(server.RequestCount(), 2) << "cache age 0 always asks";
}

TEST_F(RemoteConfigTest, FetchesWhileOneRunsShareItsAnswer) {
    sdk::IRemoteConfig& config = Start("/config");
    int answers = 0;
    // Started directly so that it is still running when the helper below asks again. Both
    // callbacks get a result, but the server sees a single request.
    config.Fetch(0.0, [&](const TaskResult&) { ++answers; });
    Fetch(config);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(server.RequestCount(), 1);
}

TEST(ConfigValueTest, TypedReadings) {
    // An empty optional means that the text has no reading of that type. The readings are
    // independent: "1" is a number and also true, while "15" is a number but no boolean.
    struct Case {
        const char* text;
        std::optional<int64_t> asLong;
        std::optional<double> asDouble;
        std::optional<bool> asBool;
    };
    // The whole text must match, so " 15" and "15s" fail, and "15.0" and "1e3" are doubles but not
    // integers. Twenty nines exceed the 64-bit range, about 9.2e18, so only the double reading,
    // 1e20, remains. Empty text reads as false but not as a number, boolean words ignore case, and
    // "nan" is refused as a double.
    const Case cases[] = {
        {"15", 15, 15.0, std::nullopt},
        {"-3", -3, -3.0, std::nullopt},
        {"+4", 4, 4.0, std::nullopt},
        {"15.0", std::nullopt, 15.0, std::nullopt},
        {"1e3", std::nullopt, 1000.0, std::nullopt},
        {" 15", std::nullopt, std::nullopt, std::nullopt},
        {"15s", std::nullopt, std::nullopt, std::nullopt},
        {"99999999999999999999", std::nullopt, 1e20, std::nullopt},
        {"", std::nullopt, std::nullopt, false},
        {"1", 1, 1.0, true},
        {"0", 0, 0.0, false},
        {"TRUE", std::nullopt, std::nullopt, true},
        {"off", std::nullopt, std::nullopt, false},
        {"nan", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ConfigValue value(c.text, ConfigValue::Source::Remote);
        EXPECT_EQ(value.AsLong(), c.asLong);
        EXPECT_EQ(value.AsDouble(), c.asDouble);
        EXPECT_EQ(value.AsBool(), c.asBool);
    }
}

TEST_F(RemoteConfigTest, TypedGettersFallBackAndSayWhy) {
    sdk::IRemoteConfig& config = Start("");
    config.SetDefaults({{"ad_timeout", "soon"}, {"flag", "yes"}}, {});
    engine::LogCapture log;
    // No frame has run since `SetDefaults`, so the new defaults count at once. "soon" is no
    // integer, which gives the fallback and a warning that quotes the text.
    EXPECT_EQ(config.GetLong("ad_timeout", 30), 30);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ad_timeout = 'soon'"));
    EXPECT_EQ(config.GetLong("absent", 30), 30);
    EXPECT_TRUE(config.GetBool("flag", false));
    EXPECT_DOUBLE_EQ(config.GetDouble("absent", 0.5), 0.5);
    EXPECT_EQ(config.GetString("absent", "x"), "x");
    // Only the unreadable "soon" warned; absent names return their fallback silently, and "yes" is
    // a valid boolean.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

}  // namespace
