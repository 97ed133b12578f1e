/*
 * Queues the callbacks of SetDefaults, Fetch and Activate until the matching Finish call, and
 * moves the values through ConfigLayers.
 */
#include "sdk/FakeRemoteConfig.h"

#include <utility>

namespace sdk {

void FakeRemoteConfig::SetDefaults(Values defaults, std::function<void()> onDone) {
    // The defaults are registered at once; only the callback waits.
    values.defaults = std::move(defaults);
    defaultsDone.push_back(std::move(onDone));
}

void FakeRemoteConfig::Fetch(double cacheExpirationSeconds,
                             std::function<void(const TaskResult&)> onDone) {
    ++fetchCalls;
    lastCacheExpiration = cacheExpirationSeconds;
    info.lastFetchStatus = FetchInfo::Status::Pending;
    fetchDone.push_back(std::move(onDone));
}

void FakeRemoteConfig::Activate(std::function<void(bool isChanged)> onDone) {
    activateDone.push_back(std::move(onDone));
}

void FakeRemoteConfig::FinishSetDefaults() {
    for (auto& done : std::exchange(defaultsDone, {}))
        if (done) done();
}

void FakeRemoteConfig::FinishFetch(const TaskResult& result, const FetchInfo& fetchInfo,
                                   Values fetched) {
    info = fetchInfo;
    // Values of a fetch that did not complete are dropped, while info above changes with any
    // result.
    if (result.IsCompleted()) values.Fetched(std::move(fetched));
    for (auto& done : std::exchange(fetchDone, {}))
        if (done) done(result);
}

void FakeRemoteConfig::FinishActivate() {
    // Activation happens here, once, so several waiting callbacks get the same answer.
    bool isChanged = values.Activate();
    for (auto& done : std::exchange(activateDone, {}))
        if (done) done(isChanged);
}

}  // namespace sdk
