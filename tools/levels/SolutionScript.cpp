/*
 * Reads a level's stored solution from its JSON text and turns it into steps that can be varied,
 * timed and written out as script lines. FromLevelText chooses the key by route and screen shape
 * and hands each entry to ReadStep, which accepts only the exact forms it knows. One bad step
 * fails the whole solution, so a script that comes back is complete and has at least one swipe.
 */
#include "tools/levels/SolutionScript.h"

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "tools/levels/SwipeVariant.h"

namespace {

constexpr double kDefaultHold = 0.2;

bool ReadPoint(const nlohmann::json& value, engine::Vec2& out) {
    // The output is left alone unless both coordinates are numbers.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        return false;
    out = {value[0].get<float>(), value[1].get<float>()};
    return true;
}

// The error texts are sentence endings: FromLevelText puts the key and the step number in front,
// as in "step 2 is not an object".
std::optional<ScriptStep> ReadStep(const nlohmann::json& line, std::string& error) {
    if (!line.is_object()) {
        error = "is not an object";
        return std::nullopt;
    }
    if (line.contains("wait")) {
        // The size test also turns down a line that mixes "wait" with another kind, since "wait"
        // is looked for first. The type is tested before get, which throws on a value that is not
        // a number.
        if (line.size() != 1 || !line["wait"].is_number() || line["wait"].get<double>() < 0) {
            error = "\"wait\" needs one number of seconds, 0 or more, and nothing else";
            return std::nullopt;
        }
        return ScriptStep::Wait(line["wait"].get<double>());
    }
    if (line.contains("swipe")) {
        const nlohmann::json& points = line["swipe"];
        engine::Vec2 from, to;
        if (!points.is_array() || points.size() != 2 || !ReadPoint(points[0], from) ||
            !ReadPoint(points[1], to)) {
            error = "\"swipe\" needs [[x0, y0], [x1, y1]]";
            return std::nullopt;
        }
        // A missing "world" counts as false, so the field has to be written out.
        if (!line.value("world", false)) {
            error = "a swipe must say \"world\": true (screen pixels differ between phones)";
            return std::nullopt;
        }
        double hold = kDefaultHold;
        if (line.contains("hold")) {
            if (!line["hold"].is_number() || line["hold"].get<double>() <= 0) {
                error = "\"hold\" needs a number of seconds above 0";
                return std::nullopt;
            }
            hold = line["hold"].get<double>();
        }
        // Unknown fields are errors, so that a misspelt "hold" is reported and not played with the
        // default of 0.2 s.
        for (const auto& [key, value] : line.items()) {
            if (key != "swipe" && key != "hold" && key != "world") {
                error = "a swipe has no field \"" + key + "\"";
                return std::nullopt;
            }
        }
        return ScriptStep::Swipe(from, to, hold);
    }
    if (line.contains("tap")) {
        if (line.size() != 1 || !line["tap"].is_string() ||
            line["tap"].get<std::string>().empty()) {
            error = "\"tap\" needs the name path of a button, and nothing else";
            return std::nullopt;
        }
        return ScriptStep::Tap(line["tap"].get<std::string>());
    }
    error = "is neither a wait, a swipe nor a tap";
    return std::nullopt;
}

}  // namespace

bool SolutionScript::HasRoute(const std::string& levelText, SolutionRoute route) {
    const nlohmann::json doc = nlohmann::json::parse(levelText, nullptr, false);
    // Looks at the wide key alone, so a level with only a tall solution has no route by this test.
    // The steps are not checked here. Unreadable text is not an object and gives false.
    return doc.is_object() && doc.contains(route == SolutionRoute::FlyItem ? Game::kSolutionFlyKey
                                                                           : Game::kSolutionKey);
}

std::optional<SolutionScript> SolutionScript::FromLevelText(const std::string& levelText,
                                                            bool isTall, std::string& error,
                                                            SolutionRoute route) {
    const nlohmann::json doc = nlohmann::json::parse(levelText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "the level is not a JSON object";
        return std::nullopt;
    }
    const bool isFly = route == SolutionRoute::FlyItem;
    const char* wide = isFly ? Game::kSolutionFlyKey : Game::kSolutionKey;
    const char* tall = isFly ? Game::kSolutionFlyTallKey : Game::kSolutionTallKey;
    // A tall screen falls back to the wide solution when the level has no tall one. The tall key
    // is chosen only if present, so the error below names the wide key in either case.
    const char* key = isTall && doc.contains(tall) ? tall : wide;
    if (!doc.contains(key)) {
        error = std::string("no \"") + key + "\"";
        return std::nullopt;
    }
    if (!doc[key].is_array() || doc[key].empty()) {
        error = std::string("\"") + key + "\" is not a list of steps";
        return std::nullopt;
    }
    std::vector<ScriptStep> steps;
    bool hasSwipe = false;
    for (size_t i = 0; i < doc[key].size(); ++i) {
        std::string why;
        std::optional<ScriptStep> step = ReadStep(doc[key][i], why);
        if (!step) {
            // Steps are numbered from 1 for the reader, so index 0 is reported as step 1.
            error = std::string("\"") + key + "\" step " + std::to_string(i + 1) + " " + why;
            return std::nullopt;
        }
        hasSwipe = hasSwipe || step->kind == ScriptStep::Kind::Swipe;
        steps.push_back(*step);
    }
    // Waits and taps alone do not make a solution.
    if (!hasSwipe) {
        error = std::string("\"") + key + "\" has no swipe";
        return std::nullopt;
    }
    return SolutionScript(std::move(steps));
}

// Builds a new script with the same number of steps in the same order, and leaves this one
// unchanged.
SolutionScript SolutionScript::Varied(const SwipeVariant& variant) const {
    std::vector<ScriptStep> varied;
    varied.reserve(steps.size());
    for (const ScriptStep& step : steps)
        varied.push_back(variant.Apply(step));
    return SolutionScript(std::move(varied));
}

std::vector<ScriptStep> SolutionScript::Opening() const {
    auto end = steps.begin();
    // Stops at the first swipe and remembers the place just after the last tap before it. Wait,
    // tap, wait, swipe gives the first wait and the tap; the second wait is left out. With no tap
    // before the swipe the result is empty, even if there are waits.
    for (auto it = steps.begin(); it != steps.end() && it->kind != ScriptStep::Kind::Swipe; ++it)
        if (it->kind == ScriptStep::Kind::Tap) end = it + 1;
    return {steps.begin(), end};
}

std::vector<std::string> SolutionScript::ScriptLines() const {
    std::vector<std::string> lines;
    lines.reserve(steps.size());
    for (const ScriptStep& step : steps)
        lines.push_back(step.ScriptLine());
    return lines;
}

// Adds up the pauses and the swipe holds; a tap built by ScriptStep::Tap adds 0. A wait of 1 s, a
// swipe held for 0.2 s and a tap come to 1.2 s.
double SolutionScript::Duration() const {
    double total = 0.0;
    for (const ScriptStep& step : steps)
        total += step.seconds;
    return total;
}
