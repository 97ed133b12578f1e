/*
 * Draws a plan from the given generator: a fixed first wait, then swipes from one press point in
 * random directions, with random waits between them. The generator is the only source of
 * variation, so the number and order of the draws decide which plan a given state produces.
 */
#include "tools/levels/RandomPlan.h"

#include <cmath>
#include <numbers>

#include "engine/math/Random.h"

namespace {

constexpr int kMaxSwipes = 4;
constexpr float kFirstWait = 0.5f;
constexpr float kMinWait = 0.2f;
constexpr float kMaxWait = 1.6f;
constexpr float kMinHold = 0.12f;
constexpr float kMaxHold = 0.4f;
constexpr float kDragLength = 1.5f;
// Away from the buttons at the top and the bottom of every screen.
const engine::Vec2 kPress{0.0f, 0.0f};

}  // namespace

namespace RandomPlan {

std::vector<ScriptStep> Make(engine::Random& random) {
    std::vector<ScriptStep> steps{ScriptStep::Wait(kFirstWait)};
    const int swipes = random.Range(1, kMaxSwipes + 1);
    for (int i = 0; i < swipes; ++i) {
        // The first swipe already follows the fixed wait.
        if (i > 0) steps.push_back(ScriptStep::Wait(random.Range(kMinWait, kMaxWait)));
        const float angle = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        // A point on a circle of radius 1.5 around the press: angle 0 gives (1.5, 0), a quarter
        // turn gives (0, 1.5).
        const engine::Vec2 to =
            kPress + engine::Vec2{std::cos(angle), std::sin(angle)} * kDragLength;
        steps.push_back(ScriptStep::Swipe(kPress, to, random.Range(kMinHold, kMaxHold)));
    }
    return steps;
}

}  // namespace RandomPlan
