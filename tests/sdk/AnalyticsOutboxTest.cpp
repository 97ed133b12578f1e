// Analytics on their way to a collector: batches over a loopback server, retries while it is
// down, the outbox kept across a restart and its bound.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "sdk/AnalyticsOutbox.h"
#include "tests/net/NetTestSupport.h"
#include "tests/net/TestHttpServer.h"
#include "tests/support/TestSupport.h"

namespace {

class AnalyticsOutboxTest : public ::testing::Test {
protected:
    // Both knobs shape the posts: `batchSize` caps the events in one, and the zero `flushSeconds`
    // suits tests that expect a part-full batch to go out too.
    sdk::AnalyticsSettings Settings(int batchSize = 2) const {
        sdk::AnalyticsSettings s;
        s.collectorUrl = server.Url("/collect");
        s.batchSize = batchSize;
        s.flushSeconds = 0.0;
        return s;
    }
    // Steps the outbox a frame at a time until it has nothing left, or `frames` passed.
    void Drain(sdk::AnalyticsOutbox& outbox, int frames = 600) {
        // The result is dropped on purpose-neutral terms: running out of frames is not a failure
        // here, so each test has to check `Pending()` or the bodies itself.
        nettest::RunUntil(
            http, [&] { return outbox.Pending() == 0; },
            [&] {
                // Retry waits are counted in these fixed steps, so the default 600 frames are 10 s
                // of outbox time however fast they really run.
                outbox.Tick(1.0 / 60.0);
                http.Poll();
            },
            30.0, frames);
    }
    std::string Outbox() const { return testsupport::ReadFile(dir / "outbox.jsonl"); }

    // Declared before `server`, whose handler reads it through `this`; members are destroyed in
    // reverse order, so the flag outlives the handler. It is atomic so that a test can flip it
    // while the server is answering.
    std::atomic<bool> isDown{false};
    nettest::TestHttpServer server{[this](const std::string&) {
        return isDown ? nettest::TestResponse{.status = 503} : nettest::TestResponse{.body = "{}"};
    }};
    testsupport::TempDir dir;
    engine::HttpClient http;
};

}  // namespace

TEST_F(AnalyticsOutboxTest, EventsArePostedInBatchesOfTheirOrder) {
    sdk::AnalyticsOutbox outbox(Settings(2), dir / "outbox.jsonl", http);
    for (const char* e : {"a", "b", "c", "d", "e"})
        outbox.Add(std::string("{\"event\":\"") + e + "\"}");
    Drain(outbox);
    // Five events at two per batch give posts of 2, 2 and 1, with a newline after each event, the
    // last included.
    EXPECT_EQ(server.Bodies(), (std::vector<std::string>{"{\"event\":\"a\"}\n{\"event\":\"b\"}\n",
                                                         "{\"event\":\"c\"}\n{\"event\":\"d\"}\n",
                                                         "{\"event\":\"e\"}\n"}));
    EXPECT_EQ(Outbox(), "");
}

TEST_F(AnalyticsOutboxTest, WhileTheCollectorIsDownEventsWaitAndReachItAfterARestart) {
    isDown = true;
    {
        sdk::AnalyticsOutbox outbox(Settings(10), dir / "outbox.jsonl", http);
        outbox.Add("{\"event\":\"LevelLoaded_01\"}");
        outbox.Add("{\"event\":\"Hint_01\"}");
        // 420 frames are 7 s, which covers tries at about 0, 2 and 6 s. `Pending()` stays at 2, so
        // the frame limit ends this call.
        Drain(outbox, 60 * 7);  // tries at 0 s, then 2 s and 4 s later
        EXPECT_EQ(server.RequestCount(), 3);
        EXPECT_EQ(outbox.Pending(), 2u);
    }
    EXPECT_EQ(Outbox(), "{\"event\":\"LevelLoaded_01\"}\n{\"event\":\"Hint_01\"}\n");
    isDown = false;
    sdk::AnalyticsOutbox restarted(Settings(10), dir / "outbox.jsonl", http);
    EXPECT_EQ(restarted.Pending(), 2u);
    Drain(restarted);
    // Only the last body is compared, since the failed tries were requests to the same server.
    EXPECT_EQ(server.Bodies().back(), "{\"event\":\"LevelLoaded_01\"}\n{\"event\":\"Hint_01\"}\n");
    EXPECT_EQ(Outbox(), "");
}

TEST_F(AnalyticsOutboxTest, TheOutboxKeepsOnlyTheNewestEventsWithinItsBound) {
    isDown = true;
    sdk::AnalyticsSettings settings = Settings(10);
    settings.maxQueuedEvents = 3;
    sdk::AnalyticsOutbox outbox(settings, dir / "outbox.jsonl", http);
    // Nothing ticks the outbox here, so the bound is applied by `Add` itself: 4 pushes out 1, and
    // 5 pushes out 2. The file already matches while the outbox is still alive.
    for (int i = 1; i <= 5; ++i)
        outbox.Add(std::to_string(i));
    EXPECT_EQ(outbox.Pending(), 3u);
    EXPECT_EQ(Outbox(), "3\n4\n5\n");
}
