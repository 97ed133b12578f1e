#pragma once
// Remote configuration served by a plain HTTP address (RemoteConfigSettings::url). A fetch GETs
// it once; a broken, malformed or late answer is logged with the address (never its query) and
// fails the fetch, so the defaults and any earlier values stay. The time-out runs on the time
// the service is stepped by, like every other wait of the services.

#include <map>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "sdk/IRemoteConfig.h"
#include "sdk/RemoteConfigSettings.h"
#include "sdk/detail/ConfigLayers.h"
#include "sdk/detail/Schedule.h"

namespace sdk {

class LocalRemoteConfig final : public IRemoteConfig {
public:
    // `http` must outlive this service; its completions must be polled (the Services hub does).
    LocalRemoteConfig(RemoteConfigSettings settings, engine::HttpClient& http);
    ~LocalRemoteConfig() override;

    void SetDefaults(Values defaults, std::function<void()> onDone) override;
    void Fetch(double cacheExpirationSeconds,
               std::function<void(const TaskResult&)> onDone) override;
    FetchInfo Info() const override { return info; }
    void Activate(std::function<void(bool isChanged)> onDone) override;
    std::vector<std::string> Keys() const override { return values.Keys(); }
    ConfigValue GetValue(std::string_view key) const override { return values.Get(key); }
    void Tick(double seconds) override { schedule.Advance(seconds); }

    bool IsFetching() const { return requestId != 0; }

private:
    void OnResponse(const engine::HttpResult& result);
    void Succeed(Values fetched);
    void Fail(const std::string& reason);
    // The fetch ends failed, without a word in the log.
    void Finish(const TaskResult& failure);
    void Complete(const TaskResult& result);

    RemoteConfigSettings settings;
    engine::HttpClient& http;
    detail::Schedule schedule;
    detail::ConfigLayers values;
    FetchInfo info;
    std::vector<std::function<void(const TaskResult&)>> waiting;
    engine::HttpRequestId requestId = 0;
    double lastFetchAt = -1.0;
};

}  // namespace sdk
