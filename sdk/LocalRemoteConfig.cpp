/*
 * Fetches remote configuration over HTTP and answers each caller later. A Fetch queues its
 * callback, then joins the request in flight, reuses a recent success, fails for want of an
 * address, or sends a GET. The answer or the time-out clears requestId and goes through Succeed or
 * Fail to Complete, which gives all waiting callbacks one result. Activating fetched values is a
 * separate step.
 */
#include "sdk/LocalRemoteConfig.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/log/Log.h"
#include "engine/net/Url.h"
#include "engine/time/WallClock.h"
#include "sdk/detail/Format.h"
#include "sdk/detail/RemoteConfigAnswer.h"

namespace sdk {

LocalRemoteConfig::LocalRemoteConfig(RemoteConfigSettings s, engine::HttpClient& client)
    : settings(std::move(s)), http(client) {}

LocalRemoteConfig::~LocalRemoteConfig() {
    // The response callback captures this, so a request still running must not outlive the
    // service.
    if (requestId != 0) http.Cancel(requestId);
}

void LocalRemoteConfig::SetDefaults(Values defaults, std::function<void()> onDone) {
    values.defaults = std::move(defaults);
    schedule.Next([onDone] {
        if (onDone) onDone();
    });
}

void LocalRemoteConfig::Fetch(double cacheExpirationSeconds,
                              std::function<void(const TaskResult&)> onDone) {
    waiting.push_back(std::move(onDone));
    // One request serves all callers: a Fetch made meanwhile only joins the queue, and its own
    // cacheExpirationSeconds is not looked at.
    if (requestId != 0) return;
    // lastFetchAt is negative until a fetch succeeds, and an expiration of 0 forces a request.
    // After a success at 100 s with an expiration of 60 s, a call at 130 s uses the cache (30 <
    // 60), one at 160 s does not.
    bool isCacheFresh = lastFetchAt >= 0.0 && cacheExpirationSeconds > 0.0 &&
                        schedule.Now() - lastFetchAt < cacheExpirationSeconds;
    if (isCacheFresh) {
        schedule.Next([this] { Complete(TaskResult::Completed()); });
        return;
    }
    info.lastFetchStatus = FetchInfo::Status::Pending;
    if (settings.url.empty()) {
        // Offline play on the built-in values is a normal way to run, not an error.
        schedule.Next([this] {
            engine::LogInfo("Remote config: no address is set; the built-in values stay");
            Finish(TaskResult::Faulted("no address is set"));
        });
        return;
    }
    engine::HttpRequest request{.url = settings.url,
                                .timeoutSeconds = settings.timeoutSeconds,
                                .maxBytes = settings.maxBytes};
    requestId = http.Get(request, [this](const engine::HttpResult& r) { OnResponse(r); });
    // The timer stays scheduled when the answer comes first; requestId has changed by then, so the
    // captured id no longer matches and it does nothing.
    schedule.After(settings.timeoutSeconds, [this, id = requestId] {
        if (requestId != id) return;
        http.Cancel(id);
        requestId = 0;
        Fail("no answer within " + detail::Number(settings.timeoutSeconds) + " s");
    });
}

void LocalRemoteConfig::OnResponse(const engine::HttpResult& result) {
    // Cleared before any callback runs, so a callback that calls Fetch again can start a new
    // request instead of joining a finished one.
    requestId = 0;
    if (result.error == engine::HttpError::Timeout)
        return Fail("no answer within " + detail::Number(settings.timeoutSeconds) + " s");
    if (!result.IsOk()) return Fail(result.message);
    std::string problem;
    std::optional<Values> fetched =
        detail::ParseRemoteConfigAnswer(result.body, engine::UrlForLog(settings.url), problem);
    if (!fetched) return Fail(problem);
    Succeed(std::move(*fetched));
}

void LocalRemoteConfig::Succeed(Values fetched) {
    engine::LogInfo("Remote config: fetched " + std::to_string(fetched.size()) + " values from " +
                    engine::UrlForLog(settings.url));
    values.Fetched(std::move(fetched));
    lastFetchAt = schedule.Now();
    info.lastFetchStatus = FetchInfo::Status::Success;
    info.fetchTime = engine::WallClock::Now();
    Complete(TaskResult::Completed());
}

void LocalRemoteConfig::Fail(const std::string& reason) {
    engine::LogError("Remote config fetch from " + engine::UrlForLog(settings.url) +
                     " failed: " + reason + "; the values stay as they were");
    Finish(TaskResult::Faulted(reason));
}

void LocalRemoteConfig::Finish(const TaskResult& failure) {
    info.lastFetchStatus = FetchInfo::Status::Failure;
    info.lastFetchFailureReason = FetchInfo::FailureReason::Error;
    Complete(failure);
}

void LocalRemoteConfig::Complete(const TaskResult& result) {
    // The queue is emptied before the first callback runs, so a callback that calls Fetch adds to
    // a new queue and does not disturb this loop.
    for (auto& done : std::exchange(waiting, {}))
        if (done) done(result);
}

void LocalRemoteConfig::Activate(std::function<void(bool isChanged)> onDone) {
    schedule.Next([this, onDone] {
        bool isChanged = values.Activate();
        if (onDone) onDone(isChanged);
    });
}

}  // namespace sdk
