#pragma once
// A level's stored solution, read from the level asset's top-level "solution" (or, on screens
// narrower than 9:16, "solutionTall" when the level has one):
//
//   "solution": [{"wait": 0.6}, {"swipe": [[0, 0], [1, 1.5]], "hold": 0.2, "world": true}, ...]
//
// Only pauses, world-unit swipes and taps on a button by its name path are accepted: the steps
// a player's finger can make ({"tap": "SuggestionPopup/btnClose"}).

#include <optional>
#include <string>
#include <vector>

#include "tools/levels/ScriptStep.h"

struct SwipeVariant;

// Which of a level's ways through: the plain one, or the one that takes a fly item first.
enum class SolutionRoute { Plain, FlyItem };

class SolutionScript {
public:
    // Nothing, with `error` naming the field, when the level has no usable solution.
    static std::optional<SolutionScript> FromLevelText(const std::string& levelText, bool isTall,
                                                       std::string& error,
                                                       SolutionRoute route = SolutionRoute::Plain);
    // The level stores a way through for `route` at all.
    static bool HasRoute(const std::string& levelText, SolutionRoute route);

    explicit SolutionScript(std::vector<ScriptStep> steps) : steps(std::move(steps)) {}

    const std::vector<ScriptStep>& Steps() const { return steps; }
    SolutionScript Varied(const SwipeVariant& variant) const;
    // The steps before the first swipe up to its last tap: what every play of the level must do
    // first (close the offer a hard level opens). Empty when the first swipe comes first.
    std::vector<ScriptStep> Opening() const;
    std::vector<std::string> ScriptLines() const;
    // Game seconds from the first step to the last release.
    double Duration() const;

private:
    std::vector<ScriptStep> steps;
};
