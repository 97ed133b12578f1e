/*
 * Checks the easing functions as plain calculations, with no scene or clock. The curves are tested
 * at and beyond their ends, at chosen points against the standard formulas, and over a fine grid
 * for how far they leave the range from 0 to 1. The rest covers the way from names to enum values
 * and back. Two tests walk the whole enum by casting a counter, so they depend on its values
 * running from 0 without gaps.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {
// Taken from the last enumerator, so InOutBounce has to stay last: a curve added after it would be
// left out of the loops without any failure.
constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (int i = 0; i < kEaseCount; ++i) {
        const Ease ease = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(EaseName(ease)));
        // Exact equality on purpose, since a tween must land on its end value and not near it.
        // Progress outside the range is clamped: -0.5 counts as 0 and 1.5 as 1.
        EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f);
        EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 1.5f), 1.0f);
    }
}

TEST(Ease, KnownValuesOfTheStandardFormulas) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The values can be redone by hand. InExpo at 0.5 is 2^(10 * 0.5 - 10) = 2^-5 = 0.03125, and
    // OutExpo is 1 minus that. An InOut curve at 0.25 is half its In curve at 0.5, so InOutExpo
    // gives 0.015625. At 0.5 a symmetric InOut curve gives 0.5 whatever its shape, so most are
    // sampled off the middle.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},           {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},    {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InQuad, 0.5f, 0.25f},          {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},   {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},      {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},      {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.75f, 0.984375f}, {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},      {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.1339746f},     {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InOutCirc, 0.25f, 0.0669873f}, {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},    {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InElastic, 0.5f, -0.015625f},  {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.5f, 0.5f},     {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},    {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(Ease, BackOvershootsAndBounceStaysInside) {
    float lowest = 0.0f, highest = 0.0f;
    for (int i = 1; i < 100; ++i) {
        const float t = i / 100.0f;
        // Both extremes start from the curves' own end values, so they move only if a curve really
        // leaves the range. InBack dips to about -0.1, and OutBack, its mirror image, peaks at
        // about 1.1.
        lowest = std::min(lowest, EvaluateEase(Ease::InBack, t));
        highest = std::max(highest, EvaluateEase(Ease::OutBack, t));
        EXPECT_GE(EvaluateEase(Ease::OutBounce, t), 0.0f);
        EXPECT_LE(EvaluateEase(Ease::OutBounce, t), 1.0f);
    }
    EXPECT_NEAR(lowest, -0.1f, 0.01f);
    EXPECT_NEAR(highest, 1.1f, 0.01f);
}

TEST(Ease, ParsesTheNamesContentUses) {
    struct Case {
        const char* name;
        Ease expected;
    };
    // Case and the separators "-", "_" and space do not matter, so "IN_OUT_QUAD" and "in-out-quad"
    // name the same curve.
    const Case cases[] = {
        {"out-expo", Ease::OutExpo},          {"OutExpo", Ease::OutExpo},
        {"outExpo", Ease::OutExpo},           {"in-back", Ease::InBack},
        {"out-back", Ease::OutBack},          {"linear", Ease::Linear},
        {"in-out-quad", Ease::InOutQuad},     {"IN_OUT_QUAD", Ease::InOutQuad},
        {"in out bounce", Ease::InOutBounce},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ease parsed = Ease::Linear;
        ASSERT_TRUE(TryParseEase(c.name, parsed));
        EXPECT_EQ(parsed, c.expected);
    }
    // Round trip: the name given for each value must parse back to that same value, so no two
    // curves may share a name.
    for (int i = 0; i < kEaseCount; ++i) {
        Ease parsed = Ease::Linear;
        ASSERT_TRUE(TryParseEase(EaseName(static_cast<Ease>(i)), parsed));
        EXPECT_EQ(static_cast<int>(parsed), i);
    }
}

TEST(Ease, UnknownNamesAreRefusedAndLeaveTheValue) {
    // Near misses as well as nonsense: a direction without a curve, one letter too many, and a
    // direction given twice.
    for (const char* name : {"", "wobble", "out-", "outexpoo", "in-in-quad"}) {
        SCOPED_TRACE(name);
        // Starts from OutBack and not Linear, so that a failed parse resetting the value to Linear
        // would be noticed.
        Ease parsed = Ease::OutBack;
        EXPECT_FALSE(TryParseEase(name, parsed));
        EXPECT_EQ(parsed, Ease::OutBack);
    }
}
