/*
 * Reads a settings asset into a map of texts and answers lookups by field name. The isLoaded flag
 * keeps the log short: after a failed load, Text returns empty without reporting each field.
 */
#include "services/AdsSettings.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"

AdsSettings AdsSettings::Load(std::string_view path) {
    AdsSettings settings;
    settings.path = path;
    const std::optional<std::string> text = engine::Assets::ReadText(settings.path);
    if (!text) return settings;
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    // Covers broken JSON too, since a discarded value is not an object.
    if (!doc.is_object()) {
        engine::LogError(settings.path + ": not a JSON object of SDK settings; keys left empty");
        return settings;
    }
    settings.isLoaded = true;
    // Non-text values are dropped here without a message; Text reports them when they are asked
    // for.
    for (const auto& [key, value] : doc.items())
        if (value.is_string()) settings.texts[key] = value.get<std::string>();
    return settings;
}

std::string AdsSettings::Text(std::string_view field) const {
    if (auto it = texts.find(field); it != texts.end()) return it->second;
    if (isLoaded)
        engine::LogError(path + ": field " + std::string(field) +
                         " is missing or not a text; left empty");
    return {};
}
