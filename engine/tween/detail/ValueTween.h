/*
 * Interpolates a value between two ends and writes it through a setter, while TweenCore decides
 * when that happens. The ends are captured once, by ApplyFrom for a From tween or else by
 * DoStartup, and ApplyAt then derives every written value from them instead of reading the getter
 * again. The Plus, Minus, Times and Magnitude overloads are the arithmetic the template needs, so
 * another value type needs all four.
 */
#pragma once
// A tween of one value read and written through a getter and a setter; private to engine/tween.

#include <cmath>
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/detail/TweenCore.h"

namespace engine::detail {

inline float Plus(float a, float b) {
    return a + b;
}
inline Vec2 Plus(Vec2 a, Vec2 b) {
    return a + b;
}
inline Vec3 Plus(Vec3 a, Vec3 b) {
    return a + b;
}
inline Color Plus(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

inline float Minus(float a, float b) {
    return a - b;
}
inline Vec2 Minus(Vec2 a, Vec2 b) {
    return a - b;
}
inline Vec3 Minus(Vec3 a, Vec3 b) {
    return a - b;
}
inline Color Minus(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}

inline float Times(float a, float s) {
    return a * s;
}
inline Vec2 Times(Vec2 a, float s) {
    return a * s;
}
inline Vec3 Times(Vec3 a, float s) {
    return a * s;
}
inline Color Times(Color a, float s) {
    return {a.r * s, a.g * s, a.b * s, a.a * s};
}

inline double Magnitude(float a) {
    return std::fabs(a);
}
inline double Magnitude(Vec2 a) {
    return a.Length();
}
inline double Magnitude(Vec3 a) {
    return a.Length();
}
// Alpha counts as a fourth axis, so a fade alone still has a distance for speed-based timing.
inline double Magnitude(Color a) {
    return std::sqrt(a.r * a.r + a.g * a.g + a.b * a.b + a.a * a.a);
}

template <typename T>
class ValueTween final : public TweenCore {
public:
    ValueTween(int64_t bornFrame, std::function<T()> get, std::function<void(T)> set, T end)
        : TweenCore(bornFrame), getter(std::move(get)), setter(std::move(set)), given(end) {}

    void ApplyFrom(bool isRelativeFrom) override {
        // The guard precedes the getter and setter, so neither touches an object whose link has
        // died.
        if (isStarted || !IsLinkAlive()) return;
        endValue = getter();
        startValue = isRelativeFrom ? Plus(endValue, given) : given;
        // Makes DoStartup keep these ends; otherwise it would read back the start value just set
        // and aim at `given`.
        hasValues = true;
        setter(startValue);
    }

protected:
    void DoStartup() override {
        if (hasValues) return;
        startValue = getter();
        endValue = isRelative ? Plus(startValue, given) : given;
        hasValues = true;
    }

    // Meaningful only after the ends are captured.
    double Distance() const override { return Magnitude(Minus(endValue, startValue)); }

    void ApplyAt(int loop, double tau) override {
        const float p = duration > 0.0 ? static_cast<float>(tau / duration) : 1.0f;
        // Odd cycles run backwards through the same curve: at a quarter of cycle 1, p = 0.25 is
        // eased as 0.75.
        const bool isBackward = loopType == LoopType::Yoyo && loop % 2 == 1;
        const float e = Eased(isBackward ? 1.0f - p : p);
        T from = startValue;
        T to = endValue;
        if (loopType == LoopType::Incremental && loop > 0) {
            // Each cycle shifts both ends by the full distance: 10 to 30 in cycle 2 moves by 40
            // and runs 50 to 70.
            const T offset = Times(Minus(endValue, startValue), static_cast<float>(loop));
            from = Plus(from, offset);
            to = Plus(to, offset);
        }
        // The ends are set exactly: a + (b - a) * 1 is not always b in floats.
        if (e == 1.0f) {
            setter(to);
        } else if (e == 0.0f) {
            setter(from);
        } else {
            setter(Plus(from, Times(Minus(to, from), e)));
        }
    }

private:
    std::function<T()> getter;
    std::function<void(T)> setter;
    // The end value, an offset from the start when relative, or the start of a From tween.
    T given;
    T startValue{};
    T endValue{};
    bool hasValues = false;
};

}  // namespace engine::detail
