/*
 * Checks how outlines, edges and scale turn into collision shapes. The decomposition is tested on
 * its own first, with plain point lists, and then through colliders in a running scene, where
 * balls at rest show which surfaces are solid. Shapes follow new points at once, and a new scale
 * after a tick.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestSupport.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/detail/ConvexDecomposition.h"

using namespace physicstest;
using engine::detail::DecomposeConvex;
using engine::detail::TwiceSignedArea;

namespace {

// Goes round the outline, wrapping at the end, and takes the cross product of each two
// neighbouring edges. A left turn is positive: (0,0), (1,0), (1,1) gives 1. The small negative
// limit lets nearly straight corners pass.
bool IsConvexCcw(const std::vector<Vec2>& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) < -1e-5f) return false;
    }
    return true;
}

// Starts at (radius, 0) and steps by equal angles; the sign of the angle sets the winding. The
// first corner is not repeated at the end.
std::vector<Vec2> Circle(int corners, float radius, bool isClockwise) {
    std::vector<Vec2> p;
    for (int i = 0; i < corners; ++i) {
        const float a = (isClockwise ? -1.0f : 1.0f) * 6.2831853f * static_cast<float>(i) / corners;
        p.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return p;
}

// A U: a 4×3 block with a 2 wide, 2 deep notch cut from the top.
const std::vector<Vec2> kCup{{-2.0f, 0.0f}, {2.0f, 0.0f},  {2.0f, 3.0f},  {1.0f, 3.0f},
                             {1.0f, 1.0f},  {-1.0f, 1.0f}, {-1.0f, 3.0f}, {-2.0f, 3.0f}};

}  // namespace

TEST(ConvexDecompositionTest, SplitsIntoConvexPiecesThatCoverTheOutline) {
    struct Case {
        const char* name;
        std::vector<Vec2> outline;
        // The cup needs 3: its two prong tops and the middle of its notch floor cannot share a
        // convex piece. The 20 corners also need 3 at 8 per piece, since each cut adds two: two
        // pieces would hold 22 corners, over the limit of 16.
        size_t minPieces;
    };
    const Case cases[] = {
        {"cup", kCup, 3},
        {"cup clockwise", std::vector<Vec2>(kCup.rbegin(), kCup.rend()), 3},
        {"20 corners", Circle(20, 1.0f, false), 3},
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        {"square with a repeated and a straight corner",
         {{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}, {0, 0}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::vector<Vec2>> pieces;
        std::string error;
        // 8 is the most corners a piece may have; error is printed if the split fails.
        ASSERT_TRUE(DecomposeConvex(c.outline, 8, pieces, error)) << error;
        EXPECT_GE(pieces.size(), c.minPieces);
        float area = 0.0f;
        for (const auto& piece : pieces) {
            EXPECT_LE(piece.size(), 8u);
            EXPECT_TRUE(IsConvexCcw(piece));
            area += TwiceSignedArea(piece);
        }
        // Pieces wind counter-clockwise, so their areas add up as positive, while a clockwise
        // outline is negative and needs fabs. For the cup both sides are 2·(12 - 4) = 16; a gap or
        // overlap would change the sum.
        EXPECT_NEAR(area, std::fabs(TwiceSignedArea(c.outline)), 1e-4f);
    }
}

// The bow tie's two halves cancel to zero area, but the second outline keeps a signed area of -1,
// so only a test for crossing edges can refuse it. The others have no area at all.
TEST(ConvexDecompositionTest, RefusesOutlinesWithoutAProperInside) {
    const std::vector<Vec2> cases[] = {
        {{0, 0}, {1, 1}, {1, 0}, {0, 1}},  // bow tie
        {{0, 0}, {2, 2}, {2, 0}, {0, 1}},  // crossed, with some area left
        {{0, 0}, {1, 0}},
        {{0, 0}, {1, 0}, {2, 0}},
        {{0, 0}, {0, 0}, {0, 0}},
    };
    for (const auto& outline : cases) {
        std::vector<std::vector<Vec2>> pieces;
        std::string error;
        EXPECT_FALSE(DecomposeConvex(outline, 8, pieces, error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(pieces.empty());
    }
}

TEST_F(PhysicsTest, ConcavePolygonHoldsABallInsideItsNotch) {
    Object("Cup", {0.0f, 0.0f})
        ->AddComponent<PolygonCollider2D>(PolygonCollider2DDef{.points = kCup});
    GameObject* ball = Ball("Ball", {0.0f, 5.0f});
    Seconds(2.0f);
    // The notch floor is at y = 1 and the ball's radius is 0.5. Had the outline been filled to its
    // hull, the ball would rest at 3.5.
    EXPECT_NEAR(ball->GetTransform().Position().y, 1.5f, 0.05f) << "rests on the notch floor";
    EXPECT_NEAR(ball->GetTransform().Position().x, 0.0f, 0.05f);
}

TEST_F(PhysicsTest, BadPolygonIsLoggedAndMakesNoShape) {
    // Must exist before AddComponent, which is where the error is logged.
    LogCapture log;
    GameObject* o = Object("Knot", {0.0f, 0.0f});
    auto* polygon = o->AddComponent<PolygonCollider2D>(
        PolygonCollider2DDef{.points = {{0, 0}, {2, 2}, {2, 0}, {0, 1}}});
    EXPECT_EQ(polygon->ShapeCount(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "PolygonCollider2D on 'Knot': points: outline crosses itself"));
    // The collider outlives the bad outline, and good points give it a shape without waiting for a
    // tick.
    polygon->SetPoints({{0, 0}, {1, 0}, {1, 1}});
    EXPECT_EQ(polygon->ShapeCount(), 1);
}

TEST_F(PhysicsTest, EdgesCatchBallsAndOneSidedChainsOnlyFromAbove) {
    Object("Floor", {0.0f, 0.0f})
        ->AddComponent<EdgeCollider2D>(
            EdgeCollider2DDef{.points = {{-5.0f, 0.0f}, {0.0f, -0.5f}, {5.0f, 0.0f}}});
    // The dip's sides slope by 0.1, so the ball touches both with its centre at -0.5 + 0.5·√1.01,
    // just above 0.
    GameObject* dropped = Ball("Dropped", {0.0f, 3.0f});

    Object("Shelf", {20.0f, 0.0f})
        ->AddComponent<EdgeCollider2D>(
            EdgeCollider2DDef{.points = {{-3.0f, 0.0f}, {3.0f, 0.0f}}, .isOneSided = true});
    GameObject* onShelf = Ball("OnShelf", {20.0f, 2.0f});
    // Speed 9 lifts it about 4.1, to y near 2.1, so it clears the shelf and lands again after
    // roughly 1.5 s. It starts 2 to the side of the other ball, so they do not meet.
    GameObject* fromBelow = Ball("FromBelow", {22.0f, -2.0f}, {.velocity = {0.0f, 9.0f}});
    Seconds(2.5f);

    EXPECT_NEAR(dropped->GetTransform().Position().y, 0.0f, 0.05f) << "in the dip of the polyline";
    EXPECT_NEAR(onShelf->GetTransform().Position().y, 0.5f, 0.05f);
    // It rose through the shelf, then fell back onto it from above.
    EXPECT_NEAR(fromBelow->GetTransform().Position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, ScaleAppliesToShapesAndRescalingRebuildsThem) {
    GameObject* block = Object("Block", {0.0f, 0.0f});
    block->GetTransform().SetLocalScale({3.0f, 1.0f});
    auto* box = block->AddComponent<BoxCollider2D>();
    GameObject* round = Object("Round", {10.0f, 0.0f});
    round->GetTransform().SetLocalScale({1.0f, 4.0f});
    auto* circle = round->AddComponent<CircleCollider2D>();
    // Scale 3 makes the half width 1.5, while the half height stays 0.5 and leaves 0.6 outside.
    EXPECT_TRUE(box->OverlapPoint({1.4f, 0.0f}));
    EXPECT_FALSE(box->OverlapPoint({0.0f, 0.6f}));
    // Radius 0.5·4 = 2 reaches x = 12; the smaller axis would stop at 10.5.
    EXPECT_TRUE(circle->OverlapPoint({11.9f, 0.0f})) << "a circle takes the larger axis";

    block->GetTransform().SetLocalScale({1.0f, 1.0f});
    // The tick lets the collider pick up the new scale; its half width is then 0.5, which shuts
    // out 1.4.
    scene.Tick(0.02f);
    EXPECT_FALSE(box->OverlapPoint({1.4f, 0.0f}));
    EXPECT_TRUE(box->OverlapPoint({0.4f, 0.0f}));
}
