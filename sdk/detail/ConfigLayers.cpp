/*
 * Keeps fetched values out of lookups until Activate, then reads them ahead of the defaults.
 */
#include "sdk/detail/ConfigLayers.h"

#include <set>
#include <utility>

namespace sdk::detail {

void ConfigLayers::Fetched(IRemoteConfig::Values values) {
    // Replaces the whole waiting set; two fetches are not merged.
    fetched = std::move(values);
    hasUnactivated = true;
}

bool ConfigLayers::Activate() {
    if (!std::exchange(hasUnactivated, false)) return false;
    // Also a full replacement: a key missing from the new fetch falls back to its default.
    active = fetched;
    return true;
}

std::vector<std::string> ConfigLayers::Keys() const {
    // The set sorts the keys and lists one found in both layers once.
    std::set<std::string> keys;
    for (const auto& [key, value] : defaults)
        keys.insert(key);
    for (const auto& [key, value] : active)
        keys.insert(key);
    return {keys.begin(), keys.end()};
}

ConfigValue ConfigLayers::Get(std::string_view key) const {
    if (auto it = active.find(key); it != active.end())
        return {it->second, ConfigValue::Source::Remote};
    if (auto it = defaults.find(key); it != defaults.end())
        return {it->second, ConfigValue::Source::Default};
    return {};
}

}  // namespace sdk::detail
