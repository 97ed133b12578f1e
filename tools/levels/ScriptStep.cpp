/*
 * Writes a step as one line of script JSON, with only the fields its kind uses.
 */
#include "tools/levels/ScriptStep.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace {

// Script files stay readable: millimetre precision is plenty for a finger.
double Rounded(double value) {
    return std::round(value * 1000.0) / 1000.0;
}

}  // namespace

std::string ScriptStep::ScriptLine() const {
    nlohmann::ordered_json line;
    if (kind == Kind::Wait) {
        line["wait"] = Rounded(seconds);
    } else if (kind == Kind::Tap) {
        line["tap"] = target;
    } else {
        line["swipe"] = {{Rounded(from.x), Rounded(from.y)}, {Rounded(to.x), Rounded(to.y)}};
        line["hold"] = Rounded(seconds);
        // Marks the points as world units; SolutionScript's reader refuses a swipe without it.
        line["world"] = true;
    }
    return line.dump();
}
