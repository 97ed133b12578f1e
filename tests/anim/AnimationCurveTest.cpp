/*
 * Checks how a curve turns the fraction of time between two keys into the fraction of the change.
 * A table pins single points of the three kinds, one test checks the shape of an ease-in, and the
 * last compares the Bezier solver with a slow but simple walk along the same curve.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

using engine::AnimationCurve;

// t may lie outside 0..1: the clamping case passes 1.5 and expects 1. The name appears in the
// failure message, not in the test's own name.
struct CurveCase {
    const char* name;
    AnimationCurve curve;
    float t;
    float expected;
};

class AnimationCurveCases : public testing::TestWithParam<CurveCase> {};

TEST_P(AnimationCurveCases, Ease) {
    const CurveCase& c = GetParam();
    EXPECT_NEAR(c.curve.Ease(c.t), c.expected, 1e-4f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AnimationCurveCases,
    testing::Values(CurveCase{"linear middle", {}, 0.25f, 0.25f},
                    CurveCase{"linear clamps", {}, 1.5f, 1.0f},
                    CurveCase{"stepped holds until the next key",
                              {.Type = AnimationCurve::Kind::Stepped},
                              0.99f,
                              0.0f},
                    // A straight-line Bezier is linear.
                    CurveCase{"bezier on the diagonal",
                              AnimationCurve::Bezier(0.25f, 0.25f, 0.75f, 0.75f), 0.3f, 0.3f},
                    // Symmetric ease-in-out passes the middle at the middle.
                    CurveCase{"ease-in-out middle", AnimationCurve::Bezier(0.42f, 0, 0.58f, 1),
                              0.5f, 0.5f},
                    CurveCase{"bezier start", AnimationCurve::Bezier(0.42f, 0, 1, 1), 0.0f, 0.0f},
                    CurveCase{"bezier end", AnimationCurve::Bezier(0.42f, 0, 1, 1), 1.0f, 1.0f}));

TEST(AnimationCurve, EaseInStartsSlowAndStaysMonotonic) {
    AnimationCurve easeIn = AnimationCurve::Bezier(0.42f, 0, 1, 1);
    // Here x(s) = y(s) + 1.26(1 - s)²s, so y stays below x everywhere between the end points.
    EXPECT_LT(easeIn.Ease(0.25f), 0.25f);
    float previous = 0;
    for (int i = 1; i <= 100; ++i) {
        float v = easeIn.Ease(i / 100.0f);
        EXPECT_GE(v, previous);
        previous = v;
    }
}

// The solver against a brute-force walk along the curve, including control points that make
// x(s) flat (where Newton steps go wild) and y overshoot.
TEST(AnimationCurve, BezierMatchesTheCurveItDescribes) {
    // One coordinate of a cubic Bezier running from 0 to 1: the first end point adds nothing and
    // the last adds s³. With p1 = 0, p2 = 1 and s = 0.5 it gives 0.375 + 0.125 = 0.5.
    auto cubic = [](float p1, float p2, double s) {
        double u = 1 - s;
        return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
    };
    for (AnimationCurve c :
         {AnimationCurve::Bezier(0, 1, 1, 0), AnimationCurve::Bezier(0.3f, 0, 0.2f, 1.4f),
          AnimationCurve::Bezier(1, 0, 0, 1), AnimationCurve::Bezier(0.9f, -0.5f, 0.1f, 1.5f)}) {
        for (int i = 0; i <= 20; ++i) {
            double t = i / 20.0;
            double s = 0;
            // Stopping at the first s that reaches t works because x never falls while X1 and X2
            // are within 0..1.
            while (s < 1 && cubic(c.X1, c.X2, s) < t)
                s += 1e-5;
            // The third curve has x = 0.5 + 4(s - 0.5)³, so near its middle an x difference of
            // 4e-9 already moves s by 0.001; hence a wider tolerance than in the table.
            EXPECT_NEAR(c.Ease(static_cast<float>(t)), cubic(c.Y1, c.Y2, s), 2e-3)
                << "curve " << c.X1 << "," << c.Y1 << "," << c.X2 << "," << c.Y2 << " at " << t;
        }
    }
}
