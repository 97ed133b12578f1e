/*
 * Checks three small parts of the engine's maths: the seeded random generator, the hex colour
 * parser and the 2D transform. Each test builds its own values and shares nothing with the others,
 * so they can run in any order.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/math/Affine2.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"

using namespace engine;

TEST(Random, SameSeedSameSequenceAndRangesHold) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        uint32_t x = a.NextU32();
        EXPECT_EQ(x, b.NextU32());
        differs |= x != c.NextU32();
    }
    EXPECT_TRUE(differs);
    // Index v + 1 maps the draws -1, 0 and 1 to slots 0, 1 and 2. An even spread of 3000 draws
    // puts about 1000 in each, so 800 leaves ample room, and the fixed seed makes the counts
    // repeatable.
    std::array<int, 3> seen{};
    for (int i = 0; i < 3000; ++i) {
        int v = a.Range(-1, 2);
        ASSERT_GE(v, -1);
        ASSERT_LT(v, 2);
        ++seen[v + 1];
        float f = a.Value();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
    }
    for (int n : seen)
        EXPECT_GT(n, 800);
    EXPECT_EQ(a.Range(5, 5), 5);
}

TEST(Color, ParsesHexAndRefusesJunk) {
    Color c;
    ASSERT_TRUE(Color::FromHex("#FF8000", c));
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_NEAR(c.g, 128 / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    ASSERT_TRUE(Color::FromHex("#00000080", c));
    EXPECT_NEAR(c.a, 128 / 255.0f, 1e-6);
    Color untouched{0.5f, 0.5f, 0.5f, 0.5f};
    // The bad inputs lack the hash, have too few digits, hold letters outside A to F, or are
    // empty. A refused parse must leave the output as it was.
    for (const char* bad : {"FF8000", "#FF80", "#GG0000", ""}) {
        EXPECT_FALSE(Color::FromHex(bad, untouched)) << bad;
    }
    EXPECT_FLOAT_EQ(untouched.r, 0.5f);
}

TEST(Affine2, InverseUndoesTRS) {
    Affine2 m = Affine2::FromTRS({3, -2}, 30, {2, -1});
    Vec2 p{1.5f, 4};
    Vec2 back = m.Inverse().Apply(m.Apply(p));
    EXPECT_NEAR(back.x, p.x, 1e-5);
    EXPECT_NEAR(back.y, p.y, 1e-5);
    EXPECT_LT(m.Determinant(), 0) << "a negative scale mirrors";
}
