#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Scene.h"
#include "tests/net/NetTestSupport.h"
#include "tests/net/TestHttpServer.h"
#include "tests/support/TestSupport.h"

using engine::HttpClient;
using engine::HttpError;
using engine::HttpRequest;
using engine::HttpResult;
using nettest::TestHttpServer;
using nettest::TestResponse;

namespace {

const std::string Payload(3000, 'x');

TestResponse Route(const std::string& path) {
    if (path == "/ok") return {.body = "hello"};
    if (path == "/big") return {.body = Payload};
    if (path == "/big-unannounced") return {.body = Payload, .hasContentLength = false};
    if (path == "/missing") return {.status = 404, .body = "no such page"};
    if (path == "/short") return {.body = std::string(400, 'y'), .contentLength = 1000};
    if (path == "/stall") return {.isStalled = true};
    if (path == "/hop") return {.status = 302, .headers = {"Location: /ok"}};
    if (path == "/loop") return {.status = 302, .headers = {"Location: /loop"}};
    if (path == "/to-ftp") return {.status = 302, .headers = {"Location: ftp://127.0.0.1/x"}};
    return {.status = 404};
}

class HttpClientTest : public ::testing::Test {
protected:
    // Starts a GET and runs frames until its completion has run.
    HttpResult Fetch(HttpRequest request) {
        std::optional<HttpResult> result;
        client.Get(std::move(request), [&](const HttpResult& r) { result = r; });
        EXPECT_TRUE(nettest::RunUntil(scene, client, [&] { return result.has_value(); }));
        return result.value_or(HttpResult{});
    }
    HttpRequest To(const std::string& path) { return {.url = server.Url(path)}; }
    std::vector<std::string> FilesIn(const std::filesystem::path& dir) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        return names;
    }

    engine::Scene scene;
    HttpClient& client = HttpClient::Of(scene);
    TestHttpServer server{Route};
    testsupport::TempDir dir;
};

TEST_F(HttpClientTest, BodyArrivesInAFrameOnTheMainThread) {
    std::optional<std::thread::id> caller;
    std::string body;
    client.Get(To("/ok"), [&](const HttpResult& r) {
        caller = std::this_thread::get_id();
        body = r.body;
    });
    ASSERT_TRUE(client.WaitForResult(10.0));
    EXPECT_FALSE(caller) << "completions wait for the frame";
    scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(caller, std::this_thread::get_id());
    EXPECT_EQ(body, "hello");
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(HttpClientTest, OutcomesOfFailingAnswers) {
    struct Case {
        const char* path;
        HttpError error;
        int statusCode;
    };
    const Case cases[] = {
        {"/missing", HttpError::Http, 404},
        {"/short", HttpError::Truncated, 200},
        {"/loop", HttpError::TooManyRedirects, 302},
        {"/to-ftp", HttpError::Refused, 302},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        HttpResult r = Fetch(To(c.path));
        EXPECT_EQ(r.error, c.error) << r.message;
        EXPECT_EQ(r.statusCode, c.statusCode);
        EXPECT_FALSE(r.IsOk());
        EXPECT_FALSE(r.message.empty());
    }
}

TEST_F(HttpClientTest, ErrorPageComesWithTheStatus) {
    HttpResult r = Fetch(To("/missing"));
    EXPECT_EQ(r.body, "no such page");
    EXPECT_EQ(r.message, "HTTP 404");
}

TEST_F(HttpClientTest, RedirectsAreFollowedUpToTheCap) {
    HttpResult followed = Fetch(To("/hop"));
    EXPECT_TRUE(followed.IsOk()) << followed.message;
    EXPECT_EQ(followed.body, "hello");

    HttpRequest none = To("/hop");
    none.maxRedirects = 0;
    EXPECT_EQ(Fetch(none).error, HttpError::TooManyRedirects);
}

TEST_F(HttpClientTest, SizeLimit) {
    struct Case {
        const char* path;
        uint64_t maxBytes;
        HttpError error;
    };
    const Case cases[] = {
        {"/big", 1000, HttpError::TooLarge},
        {"/big-unannounced", 1000, HttpError::TooLarge},
        {"/big", Payload.size(), HttpError::None},
        {"/big-unannounced", Payload.size(), HttpError::None},
        {"/big", 0, HttpError::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " limit " + std::to_string(c.maxBytes));
        HttpRequest request = To(c.path);
        request.maxBytes = c.maxBytes;
        HttpResult r = Fetch(request);
        EXPECT_EQ(r.error, c.error) << r.message;
        if (r.IsOk()) {
            EXPECT_EQ(r.body, Payload);
        }
    }
}

TEST_F(HttpClientTest, StalledServerTimesOut) {
    HttpRequest request = To("/stall");
    request.timeoutSeconds = 0.2;
    HttpResult r = Fetch(request);
    EXPECT_EQ(r.error, HttpError::Timeout);
    EXPECT_EQ(r.statusCode, 0);
}

TEST_F(HttpClientTest, StalledRequestDoesNotHoldUpOthers) {
    bool isStallDone = false;
    client.Get(To("/stall"), [&](const HttpResult&) { isStallDone = true; });
    EXPECT_EQ(Fetch(To("/ok")).body, "hello");
    EXPECT_FALSE(isStallDone);
}

TEST_F(HttpClientTest, DownloadIsRenamedIntoPlaceWhenComplete) {
    auto file = dir / "cache" / "cache5.mp4";
    HttpRequest request = To("/big");
    request.file = file;
    HttpResult r = Fetch(request);
    ASSERT_TRUE(r.IsOk()) << r.message;
    EXPECT_EQ(r.file, file);
    EXPECT_EQ(r.bytes, Payload.size());
    EXPECT_TRUE(r.body.empty());
    EXPECT_EQ(testsupport::ReadFile(file), Payload);
    EXPECT_EQ(FilesIn(file.parent_path()), std::vector<std::string>{"cache5.mp4"});

    request.url = server.Url("/ok");
    ASSERT_TRUE(Fetch(request).IsOk());
    EXPECT_EQ(testsupport::ReadFile(file), "hello");
}

TEST_F(HttpClientTest, FailedDownloadLeavesThePreviousFileAndNoPart) {
    for (const char* path : {"/short", "/missing", "/big"}) {
        SCOPED_TRACE(path);
        auto file = dir / "video.mp4";
        testsupport::WriteFile(file, "old");
        HttpRequest request = To(path);
        request.file = file;
        request.maxBytes = 1000;
        HttpResult r = Fetch(request);
        EXPECT_FALSE(r.IsOk());
        EXPECT_EQ(testsupport::ReadFile(file), "old");
        EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"video.mp4"});
    }
}

TEST_F(HttpClientTest, UnwritableDestinationIsAFileError) {
    testsupport::WriteFile(dir / "blocker", "a file where a folder should be");
    HttpRequest request = To("/ok");
    request.file = dir / "blocker" / "video.mp4";
    HttpResult r = Fetch(request);
    EXPECT_EQ(r.error, HttpError::File);
    EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(HttpClientTest, CancelledRequestNeverCompletesAndLeavesNoFile) {
    bool hasCompleted = false;
    HttpRequest request = To("/stall");
    request.file = dir / "video.mp4";
    engine::HttpRequestId id = client.Get(request, [&](const HttpResult&) { hasCompleted = true; });
    EXPECT_TRUE(client.IsPending(id));
    client.Cancel(id);
    EXPECT_FALSE(client.IsPending(id));
    // A later request through the same thread proves the cancel was taken.
    EXPECT_TRUE(Fetch(To("/ok")).IsOk());
    EXPECT_FALSE(hasCompleted);
    EXPECT_TRUE(FilesIn(dir.Path()).empty());
}

TEST_F(HttpClientTest, CancelAfterTheTransferFinishedStillDropsTheCompletion) {
    bool hasCompleted = false;
    engine::HttpRequestId id =
        client.Get(To("/ok"), [&](const HttpResult&) { hasCompleted = true; });
    ASSERT_TRUE(client.WaitForResult(10.0));
    client.Cancel(id);
    scene.Tick(1.0f / 60.0f);
    EXPECT_FALSE(hasCompleted);
}

TEST_F(HttpClientTest, ClientGoingAwayMidTransferIsQuiet) {
    auto other = std::make_unique<HttpClient>();
    HttpRequest request = To("/stall");
    request.file = dir / "video.mp4";
    other->Get(request, [](const HttpResult&) { ADD_FAILURE() << "completion after destruction"; });
    other.reset();
    EXPECT_TRUE(FilesIn(dir.Path()).empty());
}

TEST_F(HttpClientTest, OnlyWebAddressesAreFetched) {
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "javascript:alert(1)", ""}) {
        SCOPED_TRACE(url);
        engine::LogCapture log;
        std::optional<HttpResult> result;
        client.Get({.url = url}, [&](const HttpResult& r) { result = r; });
        EXPECT_FALSE(result) << "completions wait for the frame";
        scene.Tick(1.0f / 60.0f);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->error, HttpError::Refused);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "HttpClient refused"));
    }
    EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(HttpClientTest, CompletionMayStartTheNextRequest) {
    std::vector<std::string> bodies;
    client.Get(To("/ok"), [&](const HttpResult& first) {
        bodies.push_back(first.body);
        client.Get(To("/missing"),
                   [&](const HttpResult& second) { bodies.push_back(second.body); });
    });
    EXPECT_TRUE(nettest::RunUntil(scene, client, [&] { return bodies.size() == 2; }));
    EXPECT_EQ(bodies, (std::vector<std::string>{"hello", "no such page"}));
}

}  // namespace
