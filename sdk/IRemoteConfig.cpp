/*
 * Builds the typed getters on the virtual GetValue, so an implementation supplies only the lookup.
 * The number and boolean getters each pass a ConfigValue conversion to one shared template, which
 * chooses between the stored value and the caller's fallback.
 */
#include "sdk/IRemoteConfig.h"

#include "engine/log/Log.h"
#include "sdk/detail/Format.h"

namespace sdk {
namespace {

template <typename T>
T Read(const IRemoteConfig& config, std::string_view key, T fallback, const char* kind,
       std::optional<T> (ConfigValue::*reading)() const, const std::string& fallbackText) {
    ConfigValue value = config.GetValue(key);
    // A Static source means nothing is stored under the key, so this returns before the conversion
    // and no warning is logged.
    if (value.GetSource() == ConfigValue::Source::Static) return fallback;
    if (std::optional<T> typed = (value.*reading)()) return *typed;
    engine::LogWarning("Remote config value " + std::string(key) + " = '" + value.Text() +
                       "' is not " + kind + "; using " + fallbackText);
    return fallback;
}

}  // namespace

std::string IRemoteConfig::GetString(std::string_view key, std::string_view fallback) const {
    ConfigValue value = GetValue(key);
    // Every stored text is a valid string, so nothing can fail to convert; a stored empty text is
    // returned as it is, not replaced by the fallback.
    return value.GetSource() == ConfigValue::Source::Static ? std::string(fallback) : value.Text();
}

int64_t IRemoteConfig::GetLong(std::string_view key, int64_t fallback) const {
    return Read<int64_t>(*this, key, fallback, "a whole number", &ConfigValue::AsLong,
                         std::to_string(fallback));
}

double IRemoteConfig::GetDouble(std::string_view key, double fallback) const {
    return Read<double>(*this, key, fallback, "a number", &ConfigValue::AsDouble,
                        detail::Number(fallback));
}

bool IRemoteConfig::GetBool(std::string_view key, bool fallback) const {
    return Read<bool>(*this, key, fallback, "true or false", &ConfigValue::AsBool,
                      fallback ? "true" : "false");
}

}  // namespace sdk
