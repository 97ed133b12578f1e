/*
 * Tracks each request from Get to its completion through the pending map. Get submits web
 * addresses to the worker and queues a refusal for others; Poll gathers both kinds of result and
 * runs the callbacks on its caller's thread. An id's presence in pending decides whether its
 * callback may still run, so Cancel only has to erase it and tell the worker.
 */
#include "engine/net/HttpClient.h"

#include "engine/log/Log.h"
#include "engine/net/Url.h"
#include "engine/net/detail/HttpWorker.h"
#include "engine/scene/Scene.h"

namespace engine {

std::string_view HttpErrorName(HttpError error) {
    switch (error) {
        case HttpError::None:
            return "none";
        case HttpError::Http:
            return "http";
        case HttpError::Timeout:
            return "timeout";
        case HttpError::TooLarge:
            return "too large";
        case HttpError::TooManyRedirects:
            return "too many redirects";
        case HttpError::Truncated:
            return "truncated";
        case HttpError::Connection:
            return "connection";
        case HttpError::File:
            return "file";
        case HttpError::Refused:
            return "refused";
    }
    // Reached only by a value outside the enumerators.
    return "unknown";
}

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() = default;

HttpClient& HttpClient::Of(Scene& scene) {
    if (auto* client = scene.GetSystem<HttpClient>()) return *client;
    return *scene.AddSystem(std::make_unique<HttpClient>());
}

detail::HttpWorker& HttpClient::Worker() {
    // The thread starts with the first request, so scenes that never fetch have none.
    if (!worker) worker = std::make_unique<detail::HttpWorker>();
    return *worker;
}

HttpRequestId HttpClient::Get(HttpRequest request, Completion onDone) {
    HttpRequestId id = nextId++;
    // Registered before the address check, so a refused request can be cancelled and polled like
    // any other.
    pending.emplace(id, std::move(onDone));
    if (!IsWebUrl(request.url)) {
        LogWarning("HttpClient refused " + UrlForLog(request.url) +
                   ": only http and https addresses are fetched");
        HttpResult result;
        result.error = HttpError::Refused;
        result.message = "not an http or https address";
        result.file = request.file;
        // Queued rather than reported here, so the completion never runs inside Get, before the
        // caller has its id.
        refused.emplace_back(id, std::move(result));
        return id;
    }
    Worker().Submit(id, std::move(request));
    return id;
}

void HttpClient::Cancel(HttpRequestId id) {
    // Unknown, finished or already cancelled ids end here, so cancelling twice is harmless.
    if (pending.erase(id) == 0) return;
    if (worker) worker->Cancel(id);
}

void HttpClient::CancelAll() {
    while (!pending.empty())
        Cancel(pending.begin()->first);
}

bool HttpClient::IsPending(HttpRequestId id) const {
    return pending.contains(id);
}

void HttpClient::Poll() {
    // Empties the member first, so a refusal caused by a completion below waits for the next Poll.
    auto ready = std::exchange(refused, {});
    if (worker)
        for (auto& item : worker->TakeFinished())
            ready.push_back(std::move(item));
    for (auto& [id, result] : ready) {
        auto it = pending.find(id);
        // Cancelled in the meantime, possibly by a completion earlier in this loop.
        if (it == pending.end()) continue;
        // Moved out and erased before the call, because the completion may start or cancel
        // requests and so change the map.
        Completion done = std::move(it->second);
        pending.erase(it);
        if (done) done(result);
    }
}

bool HttpClient::WaitForResult(double seconds) {
    // Refusals need no transfer, so there is nothing to wait for.
    if (!refused.empty()) return true;
    return worker && worker->WaitForFinished(seconds);
}

void HttpClient::Update(float /*dt*/, float /*unscaledDt*/) {
    Poll();
}

}  // namespace engine
