/*
 * Checks the triangles that TessellateStroke makes from a polyline: their total area, how far they
 * reach and the t value carried by each vertex. Tessellate collects the output in a Mesh, which
 * the tests then measure without drawing anything. Comparing the summed area with a value worked
 * out by hand shows both gaps and overlaps, since a gap lowers the sum and an overlap counts
 * twice.
 */
#include "engine/render/detail/Stroke.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace engine;
using engine::detail::StrokeStyle;
using engine::detail::StrokeVertex;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct Mesh {
    std::vector<StrokeVertex> vertices;
    std::vector<int> indices;

    // Sum of the triangles' areas: equals the covered area only when nothing overlaps.
    float Area() const {
        // Three indices make one triangle. Half the absolute cross product is its area, so the
        // winding does not matter and triangles of opposite winding cannot cancel out.
        float sum = 0;
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            Vec2 a = vertices[indices[i]].position;
            Vec2 b = vertices[indices[i + 1]].position;
            Vec2 c = vertices[indices[i + 2]].position;
            sum += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
        }
        return sum;
    }
};

Mesh Tessellate(std::vector<Vec2> points, StrokeStyle style) {
    Mesh m;
    detail::TessellateStroke(points, style, m.vertices, m.indices);
    return m;
}

// An area of 0 means that the sum is not compared; the case then checks just that the vertices are
// finite and within reach.
struct AreaCase {
    const char* name;
    std::vector<Vec2> points;
    StrokeStyle style;
    float area;
    float tolerance;
};

}  // namespace

// An L of two 10-long segments, 2 wide: the two rectangles overlap by 1 at the inside of the
// corner, and the join adds the outer corner: a unit square (miter), half of it (bevel) or a
// quarter circle (round).
TEST(StrokeTessellation, CoversEachPointOnce) {
    const std::vector<Vec2> corner{{0, 0}, {10, 0}, {10, 10}};
    // The small tolerance makes the arcs fine enough for their polygons to come within 0.01 of the
    // true circle area.
    const StrokeStyle kFineRound{.startWidth = 2, .endWidth = 2, .tolerance = 1e-4f};
    const StrokeStyle kFineRoundCaps{
        .startWidth = 2, .endWidth = 2, .cap = LineCap::Round, .tolerance = 1e-4f};
    // A straight stroke covers 10 * 2 = 20, and two round caps add a full circle of radius 1,
    // which is pi. The closed square has four sides of 20; each corner loses 1 inside and gains 1
    // outside, giving 80. The taper is a triangle of 10 * 2 / 2 = 10.
    const AreaCase cases[] = {
        {"straight", {{0, 0}, {10, 0}}, {.startWidth = 2, .endWidth = 2}, 20, 1e-3f},
        {"miter corner", corner, {2, 2, LineJoin::Miter}, 40, 1e-3f},
        {"bevel corner", corner, {2, 2, LineJoin::Bevel}, 39.5f, 1e-3f},
        {"round corner", corner, kFineRound, 39 + kPi / 4, 0.01f},
        {"round caps", {{0, 0}, {10, 0}}, kFineRoundCaps, 20 + kPi, 0.01f},
        {"square loop",
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
         {2, 2, LineJoin::Miter, LineCap::Butt, true},
         80,
         1e-3f},
        {"collinear middle point", {{0, 0}, {5, 0}, {10, 0}}, {2, 2}, 20, 1e-3f},
        {"duplicate points", {{0, 0}, {0, 0}, {10, 0}, {10, 0}}, {2, 2}, 20, 1e-3f},
        {"tapered", {{0, 0}, {10, 0}}, {.startWidth = 2, .endWidth = 0}, 10, 1e-3f},
        {"sharp miter becomes bevel", {{0, 0}, {10, 0}, {0, 1}}, {2, 2, LineJoin::Miter}, 0, 0},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh m = Tessellate(c.points, c.style);
        // Without this, an empty mesh would pass the vertex loop, and the case with no area would
        // check nothing.
        ASSERT_FALSE(m.indices.empty());
        for (const StrokeVertex& v : m.vertices) {
            ASSERT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
            // A miter never reaches past its limit of 4 half widths from the corner.
            EXPECT_LT(v.position.Length(), 20.0f);
        }
        if (c.area > 0) {
            EXPECT_NEAR(m.Area(), c.area, c.tolerance);
        }
    }
}

// The path is 30 + 10 = 40 long, so the corner sits at t = 30 / 40 = 0.75. Counting by points
// instead of length would put it at 0.5.
TEST(StrokeTessellation, RunsTFromStartToEndByLength) {
    Mesh m = Tessellate({{0, 0}, {30, 0}, {30, 10}}, {2, 2, LineJoin::Miter});
    // Starting the range inside out lets the first vertex set both ends.
    float lo = 1, hi = 0;
    for (const StrokeVertex& v : m.vertices) {
        lo = std::min(lo, v.t);
        hi = std::max(hi, v.t);
        if (v.position.x < 1) {
            EXPECT_FLOAT_EQ(v.t, 0.0f);
        }
        if (v.position.y > 9) {
            EXPECT_FLOAT_EQ(v.t, 1.0f);
        }
        // The box of 1.5 around the corner takes in the miter tip at (31, -1) and the inner point
        // at (29, 1).
        if (std::fabs(v.position.x - 30) < 1.5f && std::fabs(v.position.y) < 1.5f) {
            EXPECT_NEAR(v.t, 0.75f, 1e-4f);
        }
    }
    EXPECT_FLOAT_EQ(lo, 0.0f);
    EXPECT_FLOAT_EQ(hi, 1.0f);
}

// No points, one point or two equal points have no direction to stroke, so they must give no
// triangles.
TEST(StrokeTessellation, DegenerateInputGivesNoTrianglesOrFiniteOnes) {
    EXPECT_TRUE(Tessellate({}, {}).indices.empty());
    EXPECT_TRUE(Tessellate({{3, 3}}, {}).indices.empty());
    EXPECT_TRUE(Tessellate({{3, 3}, {3, 3}}, {}).indices.empty());
    for (LineJoin join : {LineJoin::Round, LineJoin::Miter, LineJoin::Bevel}) {
        // The line turns straight back on itself. The two edges at the corner are parallel there,
        // so a miter has no finite tip, and dividing by the sum of the two directions would give
        // infinity or NaN.
        Mesh back = Tessellate({{0, 0}, {10, 0}, {0, 0}}, {2, 2, join});
        EXPECT_FALSE(back.indices.empty());
        for (const StrokeVertex& v : back.vertices)
            EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
    }
}
