#pragma once
// HTTP GET and POST over libcurl. Transfers run on one worker thread; their results are queued and
// handed to the completions on the main thread, in the client's Update (a scene system), so game
// code stays single-threaded. Certificates and host names of https addresses are always verified.
//
//   auto& http = HttpClient::Of(scene);
//   http.Get({.url = address, .timeoutSeconds = 10}, [](const HttpResult& r) { ... });
//
// Every request gets exactly one completion, in a later Update, unless it is cancelled first:
// a cancelled request's completion never runs, and a cancelled file download leaves no file.
// Destroying the client cancels whatever is still pending.

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResult.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

class Scene;
namespace detail {
class HttpWorker;
}

using HttpRequestId = uint64_t;

class HttpClient : public SceneSystem {
public:
    using Completion = std::function<void(const HttpResult&)>;

    HttpClient();
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The scene's client, added to the scene on first use (not while it steps its systems).
    static HttpClient& Of(Scene& scene);

    // Starts a GET (a POST when the request has a postBody); returns its id (never 0).
    HttpRequestId Get(HttpRequest request, Completion onDone);
    void Cancel(HttpRequestId id);
    void CancelAll();
    // Started and its completion not yet run nor cancelled.
    bool IsPending(HttpRequestId id) const;
    size_t PendingCount() const { return pending.size(); }

    // Runs the completions of finished requests, oldest first, on the calling thread.
    void Poll();
    // Blocks until a finished request waits for Poll, or `seconds` of real time passed; returns
    // whether one waits. For tools and tests that have no frame loop to wait in.
    bool WaitForResult(double seconds);

    void Update(float dt, float unscaledDt) override;

private:
    detail::HttpWorker& Worker();

    std::unique_ptr<detail::HttpWorker> worker;
    std::unordered_map<HttpRequestId, Completion> pending;
    // Refused before any transfer; handed out by the next Poll like the others.
    std::vector<std::pair<HttpRequestId, HttpResult>> refused;
    HttpRequestId nextId = 1;
};

}  // namespace engine
