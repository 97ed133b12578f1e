#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// One coordinate of a cubic Bezier from 0 to 1 with control values p1, p2.
float Cubic(float p1, float p2, float s) {
    float u = 1.0f - s;
    return 3.0f * u * u * s * p1 + 3.0f * u * s * s * p2 + s * s * s;
}

float CubicSlope(float p1, float p2, float s) {
    float u = 1.0f - s;
    return 3.0f * u * u * p1 + 6.0f * u * s * (p2 - p1) + 3.0f * s * s * (1.0f - p2);
}

}  // namespace

float AnimationCurve::Ease(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (Type) {
        case Kind::Linear:
            return t;
        case Kind::Stepped:
            return t >= 1.0f ? 1.0f : 0.0f;
        case Kind::Bezier:
            break;
    }
    // Find s with x(s) = t: Newton first, bisection when the slope is too flat to trust.
    float s = t;
    for (int i = 0; i < 8; ++i) {
        float error = Cubic(X1, X2, s) - t;
        if (std::fabs(error) < 1e-6f) return Cubic(Y1, Y2, s);
        float slope = CubicSlope(X1, X2, s);
        if (std::fabs(slope) < 1e-6f) break;
        s -= error / slope;
        if (s < 0.0f || s > 1.0f) break;
    }
    float lo = 0.0f;
    float hi = 1.0f;
    s = t;
    for (int i = 0; i < 30; ++i) {
        float x = Cubic(X1, X2, s);
        if (std::fabs(x - t) < 1e-6f) break;
        (x < t ? lo : hi) = s;
        s = 0.5f * (lo + hi);
    }
    return Cubic(Y1, Y2, s);
}

}  // namespace engine
