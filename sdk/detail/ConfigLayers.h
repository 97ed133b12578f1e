#pragma once
// The three layers of remote configuration values every implementation keeps: the registered
// defaults, the fetched values waiting for activation, and the activated ones read first.

#include <string>
#include <string_view>
#include <vector>

#include "sdk/ConfigValue.h"
#include "sdk/IRemoteConfig.h"

namespace sdk::detail {

struct ConfigLayers {
    IRemoteConfig::Values defaults;
    IRemoteConfig::Values fetched;
    IRemoteConfig::Values active;
    bool hasUnactivated = false;

    void Fetched(IRemoteConfig::Values values);
    // True when fetched values were waiting and are now active.
    bool Activate();
    std::vector<std::string> Keys() const;
    ConfigValue Get(std::string_view key) const;
};

}  // namespace sdk::detail
