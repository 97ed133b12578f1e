#pragma once
// Easing curves: progress 0..1 in, eased progress out. The formulas are the standard
// Penner/easings.net ones; every curve returns exactly 0 at 0 and exactly 1 at 1, so a tween that
// reaches its end lands on its end value.

#include <cstdint>
#include <string_view>

namespace engine {

enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// What a tween uses when nothing else is set.
constexpr Ease kDefaultEase = Ease::OutQuad;

// `t` outside 0..1 is clamped.
float EvaluateEase(Ease ease, float t);

// Accepts "OutExpo", "out-expo", "outExpo", "OUT_EXPO", "in out quad"...; false when unknown.
bool TryParseEase(std::string_view name, Ease& out);
// "OutExpo".
std::string_view EaseName(Ease ease);

}  // namespace engine
