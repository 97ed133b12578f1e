/*
 * Turns linear progress into eased progress and maps curves to and from their names. EvaluateEase
 * handles the ends and hands only values strictly between 0 and 1 to Evaluate, whose formulas
 * count on that range. Names are matched after folding case and separators away, and the position
 * of a name in kNames is the numeric value of its Ease.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBack = 1.70158;
constexpr double kBackInOut = kBack * 1.525;

// Four parabolas that each reach 1 where they meet, because n equals d squared. The first ends at
// t = 1/2.75 with 7.5625 / 7.5625 = 1; the second dips to 0.75 at 1.5/2.75 and is back at 0.25 +
// 0.75 = 1 at 2/2.75. The later dips are shallower, to 0.9375 and 0.984375.
double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// The second half mirrors the first, and both give 0.5 at the middle. With power 3, t = 0.25 gives
// 4 * 0.015625 = 0.0625 and t = 0.75 gives 1 - 0.125 / 2 = 0.9375.
double InOutPower(double t, int power) {
    return t < 0.5 ? std::pow(2.0, power - 1) * std::pow(t, power)
                   : 1.0 - std::pow(-2.0 * t + 2.0, power) / 2.0;
}

// Expects t between 0 and 1; beyond that the circular curves would take the square root of a
// negative number.
double Evaluate(Ease ease, double t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0 - std::cos(t * kPi / 2.0);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0) / 2.0;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0 - (1.0 - t) * (1.0 - t);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0 - std::pow(1.0 - t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return std::pow(t, 4);
        case Ease::OutQuart:
            return 1.0 - std::pow(1.0 - t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return std::pow(t, 5);
        case Ease::OutQuint:
            return 1.0 - std::pow(1.0 - t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            // At t = 0 this would be 2^-10, about 0.001 instead of 0, which is why EvaluateEase
            // pins the ends.
            return std::pow(2.0, 10.0 * t - 10.0);
        case Ease::OutExpo:
            return 1.0 - std::pow(2.0, -10.0 * t);
        case Ease::InOutExpo:
            return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0
                           : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
        case Ease::InCirc:
            return 1.0 - std::sqrt(1.0 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
        case Ease::InOutCirc:
            return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                           : (std::sqrt(1.0 - std::pow(-2.0 * t + 2.0, 2)) + 1.0) / 2.0;
        case Ease::InBack:
            // Dips below 0 before rising: t = 0.5 gives 2.70158 * 0.125 - 1.70158 * 0.25, about
            // -0.088. Callers must accept results outside 0..1 from the back and elastic curves.
            return (kBack + 1.0) * t * t * t - kBack * t * t;
        case Ease::OutBack:
            return 1.0 + (kBack + 1.0) * std::pow(t - 1.0, 3) + kBack * std::pow(t - 1.0, 2);
        case Ease::InOutBack:
            return t < 0.5
                       ? std::pow(2.0 * t, 2) * ((kBackInOut + 1.0) * 2.0 * t - kBackInOut) / 2.0
                       : (std::pow(2.0 * t - 2.0, 2) *
                              ((kBackInOut + 1.0) * (t * 2.0 - 2.0) + kBackInOut) +
                          2.0) /
                             2.0;
        case Ease::InElastic:
            // The power is the swing's size, doubling with each 0.1 of t; the sine repeats every
            // 0.3 of t.
            return -std::pow(2.0, 10.0 * t - 10.0) *
                   std::sin((t * 10.0 - 10.75) * (2.0 * kPi / 3.0));
        case Ease::OutElastic:
            return std::pow(2.0, -10.0 * t) * std::sin((t * 10.0 - 0.75) * (2.0 * kPi / 3.0)) + 1.0;
        case Ease::InOutElastic: {
            // Both halves share this sine. At t = 0.5 it is sin(-pi/2) = -1, so each half gives
            // 0.5 there and they join without a jump.
            const double s = std::sin((20.0 * t - 11.125) * (2.0 * kPi / 4.5));
            return t < 0.5 ? -(std::pow(2.0, 20.0 * t - 10.0) * s) / 2.0
                           : std::pow(2.0, -20.0 * t + 10.0) * s / 2.0 + 1.0;
        }
        case Ease::InBounce:
            // The in curve is the out curve turned around in both time and value.
            return 1.0 - OutBounce(1.0 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0
                           : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
    }
    // Reached only by a value that is not one of the enumerators, such as one cast from a number;
    // it acts as Linear, matching EaseName.
    return t;
}

// Must stay in the order of the Ease enumerators, since TryParseEase casts the index to Ease and
// EaseName does the reverse.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",      "InSine",    "OutSine",    "InOutSine",    "InQuad",   "OutQuad",
    "InOutQuad",   "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",  "OutQuart",
    "InOutQuart",  "InQuint",   "OutQuint",   "InOutQuint",   "InExpo",   "OutExpo",
    "InOutExpo",   "InCirc",    "OutCirc",    "InOutCirc",    "InBack",   "OutBack",
    "InOutBack",   "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce",
    "InOutBounce",
};
// Checks the size only; swapped names would still compile.
static_assert(kNames.size() == static_cast<size_t>(Ease::InOutBounce) + 1);

std::string Folded(std::string_view name) {
    std::string out;
    for (char c : name) {
        if (c == '-' || c == '_' || c == ' ') continue;
        // The cast to unsigned char is needed because std::tolower is undefined for negative char
        // values.
        out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return out;
}

}  // namespace

// The first test is written as a negation so that NaN also gives 0.
float EvaluateEase(Ease ease, float t) {
    // Pinned ends: the formulas of expo, elastic and bounce miss 0 or 1 by a hair.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return static_cast<float>(Evaluate(ease, t));
}

// Both sides are folded, so "in out quad" and "InOutQuad" meet as "inoutquad". When nothing
// matches, out keeps its old value.
bool TryParseEase(std::string_view name, Ease& out) {
    const std::string folded = Folded(name);
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (Folded(kNames[i]) == folded) {
            out = static_cast<Ease>(i);
            return true;
        }
    }
    return false;
}

std::string_view EaseName(Ease ease) {
    const auto i = static_cast<size_t>(ease);
    return i < kNames.size() ? kNames[i] : std::string_view("Linear");
}

}  // namespace engine
