/*
 * Puts the result of a run into a sentence for people and into JSON, and reads that JSON back.
 * Outcomes travel as names from one table used in both directions. Whatever cannot be read or
 * recognised counts as Failed, so a run that left no output still gives a usable result.
 */
#include "tools/levels/RunResult.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace {

// These names are the JSON values, and changing one breaks the reading of results already written.
// Describe has its own wording.
constexpr std::pair<RunOutcome, const char*> kOutcomeNames[] = {
    {RunOutcome::Won, "won"},
    {RunOutcome::Lost, "lost"},
    {RunOutcome::NoEnd, "no end"},
    {RunOutcome::Failed, "failed"},
};

const char* NameOf(RunOutcome outcome) {
    for (auto [value, name] : kOutcomeNames)
        if (value == outcome) return name;
    return "failed";
}

RunOutcome OutcomeNamed(const std::string& name) {
    for (auto [value, text] : kOutcomeNames)
        if (name == text) return value;
    // Also taken when the outcome is missing, since that reads as empty text.
    return RunOutcome::Failed;
}

}  // namespace

std::string RunResult::Describe() const {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f s", endTime);
    switch (outcome) {
        case RunOutcome::Won: {
            std::string text = std::string("won at ") + seconds;
            if (bonusCoins > 0) text += " with " + std::to_string(bonusCoins) + " coins";
            return text;
        }
        case RunOutcome::Lost: {
            std::string text = std::string("lost at ") + seconds;
            // A loss with every item collected leaves the count out, as does a level without
            // items.
            if (itemsCollected < itemCount)
                text += " with " + std::to_string(itemsCollected) + " of " +
                        std::to_string(itemCount) + " items";
            return text;
        }
        case RunOutcome::NoEnd:
            return "no win or loss";
        case RunOutcome::Failed:
            return "failed: " + message;
    }
    return "failed";
}

std::string RunResult::ToJson() const {
    nlohmann::ordered_json j;
    j["outcome"] = NameOf(outcome);
    // Rounded to milliseconds, so 4.51667 is written as 4.517.
    j["endTime"] = std::round(endTime * 1000.0) / 1000.0;
    j["message"] = message;
    j["itemsCollected"] = itemsCollected;
    j["itemCount"] = itemCount;
    j["bonusCoins"] = bonusCoins;
    j["cameraOvershoot"] = cameraOvershoot;
    j["hasHeldFlyItem"] = hasHeldFlyItem;
    nlohmann::ordered_json path = nlohmann::ordered_json::array();
    for (engine::Vec2 p : bodyPath)
        path.push_back({p.x, p.y});
    j["bodyPath"] = std::move(path);
    // No indent, so the whole result is one line.
    return j.dump();
}

RunResult RunResult::FromJson(const std::string& text) {
    RunResult result;
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        // The outcome is already Failed by default, so only the message needs setting.
        result.message = "the run left no readable result";
        return result;
    }
    result.outcome = OutcomeNamed(j.value("outcome", std::string()));
    result.endTime = j.value("endTime", 0.0);
    result.message = j.value("message", std::string());
    result.hasHeldFlyItem = j.value("hasHeldFlyItem", false);
    result.itemsCollected = j.value("itemsCollected", 0);
    result.itemCount = j.value("itemCount", 0);
    result.bonusCoins = j.value("bonusCoins", 0);
    result.cameraOvershoot = j.value("cameraOvershoot", 0.0);
    if (j.contains("bodyPath") && j["bodyPath"].is_array()) {
        // A malformed point is dropped and the rest are kept, so an index into the path then no
        // longer equals the frame number. A NaN coordinate ends up here too, because the library
        // writes it as null.
        for (const nlohmann::json& p : j["bodyPath"])
            if (p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number())
                result.bodyPath.push_back({p[0].get<float>(), p[1].get<float>()});
    }
    return result;
}
