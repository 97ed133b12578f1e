#pragma once
// Remote configuration: defaults the game registers, one fetch of the remote values, and an
// activation that makes the fetched values the ones read. Until an activation the defaults (or
// nothing) are read; a failed fetch leaves everything as it was.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/ConfigValue.h"
#include "sdk/FetchInfo.h"
#include "sdk/Service.h"
#include "sdk/TaskResult.h"

namespace sdk {

class IRemoteConfig : public Service {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    virtual void SetDefaults(Values defaults, std::function<void()> onDone) = 0;
    // `cacheExpirationSeconds` 0 always asks the server. Completed when values came, Faulted
    // (with the reason) when not; Info() tells the details.
    virtual void Fetch(double cacheExpirationSeconds,
                       std::function<void(const TaskResult&)> onDone) = 0;
    virtual FetchInfo Info() const = 0;
    // `isChanged`: fetched values were waiting and are now the ones read.
    virtual void Activate(std::function<void(bool isChanged)> onDone) = 0;
    // Every key with a default or an activated value, in key order.
    virtual std::vector<std::string> Keys() const = 0;
    virtual ConfigValue GetValue(std::string_view key) const = 0;

    // Typed readings: a value that is not of the type logs one line naming the key and gives
    // `fallback`; a missing key gives `fallback` quietly.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int64_t GetLong(std::string_view key, int64_t fallback) const;
    double GetDouble(std::string_view key, double fallback) const;
    bool GetBool(std::string_view key, bool fallback) const;
};

}  // namespace sdk
