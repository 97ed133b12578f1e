#pragma once
// Remote configuration for tests of the game: records the calls and answers each only when the
// test says so (FinishSetDefaults, FinishFetch, FinishActivate), with any outcome a real service
// can give: throttled, pending, failed, cancelled.

#include <functional>
#include <string>
#include <vector>

#include "sdk/IRemoteConfig.h"
#include "sdk/detail/ConfigLayers.h"

namespace sdk {

class FakeRemoteConfig final : public IRemoteConfig {
public:
    void SetDefaults(Values defaults, std::function<void()> onDone) override;
    void Fetch(double cacheExpirationSeconds,
               std::function<void(const TaskResult&)> onDone) override;
    FetchInfo Info() const override { return info; }
    void Activate(std::function<void(bool isChanged)> onDone) override;
    std::vector<std::string> Keys() const override { return values.Keys(); }
    ConfigValue GetValue(std::string_view key) const override { return values.Get(key); }

    void FinishSetDefaults();
    // Ends the pending fetch: `info` becomes the fetch information and, when the result is
    // Completed, `fetched` waits for activation.
    void FinishFetch(const TaskResult& result, const FetchInfo& fetchInfo, Values fetched = {});
    void FinishActivate();

    const Values& RegisteredDefaults() const { return values.defaults; }
    int FetchCalls() const { return fetchCalls; }
    double LastCacheExpiration() const { return lastCacheExpiration; }
    bool IsFetchPending() const { return !fetchDone.empty(); }
    bool IsActivatePending() const { return !activateDone.empty(); }
    bool IsSetDefaultsPending() const { return !defaultsDone.empty(); }

private:
    detail::ConfigLayers values;
    FetchInfo info;
    std::vector<std::function<void()>> defaultsDone;
    std::vector<std::function<void(const TaskResult&)>> fetchDone;
    std::vector<std::function<void(bool)>> activateDone;
    int fetchCalls = 0;
    double lastCacheExpiration = -1.0;
};

}  // namespace sdk
