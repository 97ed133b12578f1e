/*
 * Turns the body of a remote-configuration answer into a flat table of texts. A body that is not a
 * JSON object is refused as a whole, while a single unusable value is only skipped with a warning.
 * An empty object is a valid answer with no values.
 */
#include "sdk/detail/RemoteConfigAnswer.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/log/Log.h"

namespace sdk::detail {

std::optional<IRemoteConfig::Values> ParseRemoteConfigAnswer(const std::string& body,
                                                             const std::string& source,
                                                             std::string& problem) {
    // With exceptions turned off, bad JSON comes back as a discarded value instead of a throw.
    nlohmann::json root = nlohmann::json::parse(body, nullptr, false);
    if (root.is_discarded()) {
        problem = "the answer is not JSON";
        return std::nullopt;
    }
    // Moved, not copied: a copy of a deeply nested answer recurses once per level.
    if (root.is_object() && root.contains("entries") && root["entries"].is_object()) {
        // Taken out first, because the entries live inside the root that is about to be replaced.
        nlohmann::json entries = std::move(root["entries"]);
        root = std::move(entries);
    }
    if (!root.is_object()) {
        problem = "the answer is not a JSON object";
        return std::nullopt;
    }
    IRemoteConfig::Values values;
    for (const auto& [key, value] : root.items()) {
        // For example, 5 becomes "5" and true becomes "true", while null, arrays and nested
        // objects are skipped.
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_boolean())
            values[key] = value.get<bool>() ? "true" : "false";
        else if (value.is_number())
            values[key] = value.dump();
        else
            engine::LogWarning("Remote config " + source + ": value of " + key +
                               " is not a text, number or boolean; skipped");
    }
    return values;
}

}  // namespace sdk::detail
