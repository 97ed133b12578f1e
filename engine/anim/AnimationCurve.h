#pragma once
// How a keyframe moves to the next one.

namespace engine {

struct AnimationCurve {
    enum class Kind { Linear, Stepped, Bezier };

    Kind Type = Kind::Linear;
    // Bezier control points, as in a CSS cubic-bezier(): the curve runs from (0, 0) to (1, 1);
    // X1 and X2 are in 0..1 so the curve is a function of time; Y may overshoot.
    float X1 = 0.0f;
    float Y1 = 0.0f;
    float X2 = 1.0f;
    float Y2 = 1.0f;

    static constexpr AnimationCurve Bezier(float x1, float y1, float x2, float y2) {
        return {Kind::Bezier, x1, y1, x2, y2};
    }

    // Progress 0..1 between the two keys mapped through the curve.
    float Ease(float t) const;
};

}  // namespace engine
