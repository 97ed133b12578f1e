/*
 * Applies one small change of angle and release time to a swipe, and names that change for
 * reports. The two parts are independent, and a part left at zero adds nothing to the name.
 */
#include "tools/levels/SwipeVariant.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/levels/ScriptStep.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr float kRobustTurn = 3.0f;
constexpr int kRobustFrames = 2;

// std::to_string writes six decimals, so "3.000000" is cut to "3." and then "3", and "2.500000" to
// "2.5". The cut stops at the point, so 10 keeps its own zero.
std::string Trimmed(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

std::string SwipeVariant::Name() const {
    std::vector<std::string> parts;
    if (turnDegrees != 0.0f)
        parts.push_back(std::string("turned ") + (turnDegrees > 0 ? "+" : "") +
                        Trimmed(turnDegrees) + "°");
    if (releaseFrames != 0) {
        const int frames = std::abs(releaseFrames);
        parts.push_back("released " + std::to_string(frames) +
                        (frames == 1 ? " frame " : " frames ") +
                        (releaseFrames < 0 ? "early" : "late"));
    }
    if (parts.empty()) return "as stored";
    std::string name = parts[0];
    for (size_t i = 1; i < parts.size(); ++i)
        name += ", " + parts[i];
    return name;
}

// Waits pass through unchanged. A 0.2 s hold released 2 frames early becomes about 0.167 s.
ScriptStep SwipeVariant::Apply(const ScriptStep& step) const {
    if (step.kind != ScriptStep::Kind::Swipe) return step;
    ScriptStep varied = step;
    const double radians = turnDegrees * std::numbers::pi / 180.0;
    const float c = static_cast<float>(std::cos(radians));
    const float s = static_cast<float>(std::sin(radians));
    const engine::Vec2 d = step.to - step.from;
    // Rotates the drag about its start and keeps its length: a drag of (1, 0) turned +3° becomes
    // about (0.999, 0.052).
    varied.to = step.from + engine::Vec2{d.x * c - d.y * s, d.x * s + d.y * c};
    // A press and its release need at least one frame between them.
    varied.seconds = std::max(kFrame, step.seconds + releaseFrames * kFrame);
    return varied;
}

std::vector<SwipeVariant> SwipeVariant::Robust() {
    return {{kRobustTurn, 0}, {-kRobustTurn, 0}, {0.0f, -kRobustFrames}, {0.0f, kRobustFrames}};
}
