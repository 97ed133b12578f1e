/*
 * Checks how a camera turns world positions into pixels and back, through the point functions and
 * through the matrix, which have to agree. World y grows upward, while screen y grows downward
 * from the top left corner. The camera's size is half the visible height, so the scale is the
 * screen height divided by twice the size.
 */
#include "engine/render/CameraView.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Mapping {
    const char* name;
    CameraView camera;
    Vec2 world;
    Vec2 screen;
};

// In the moved camera row the scale is 960 / 10 = 96, and the point lies one unit right of and
// above the camera, so it lands at 270 + 96 and 480 - 96.
const Mapping kMappings[] = {
    {"centre", {{0, 0}, 5, {540, 960}}, {0, 0}, {270, 480}},
    {"top edge", {{0, 0}, 5, {540, 960}}, {0, 5}, {270, 0}},
    {"bottom-left", {{0, 0}, 5, {540, 960}}, {-2.8125f, -5}, {0, 960}},
    {"moved camera", {{10, -3}, 5, {540, 960}}, {11, -2}, {366, 384}},
    {"zoomed out", {{0, 0}, 10, {1080, 1920}}, {1, 1}, {636, 864}},
};

}  // namespace

TEST(CameraView, MapsWorldToScreenWithYFlipped) {
    for (const Mapping& m : kMappings) {
        SCOPED_TRACE(m.name);
        Vec2 s = WorldToScreen(m.camera, m.world);
        EXPECT_NEAR(s.x, m.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, m.screen.y, 1e-3f);
        Vec2 w = ScreenToWorld(m.camera, m.screen);
        EXPECT_NEAR(w.x, m.world.x, 1e-4f);
        EXPECT_NEAR(w.y, m.world.y, 1e-4f);
        Vec2 viaMatrix = WorldToScreenMatrix(m.camera).Apply(m.world);
        EXPECT_NEAR(viaMatrix.x, s.x, 1e-3f);
        EXPECT_NEAR(viaMatrix.y, s.y, 1e-3f);
    }
}

TEST(CameraView, PixelsPerUnitFollowsHeightAndSize) {
    EXPECT_FLOAT_EQ(PixelsPerUnit({{0, 0}, 5, {540, 960}}), 96.0f);
    EXPECT_FLOAT_EQ(PixelsPerUnit({{0, 0}, 10, {540, 960}}), 48.0f);
    // A size of zero must not turn into a division by zero.
    EXPECT_TRUE(std::isfinite(PixelsPerUnit({{0, 0}, 0, {540, 960}})));
    // The flipped y axis makes the determinant negative.
    EXPECT_LT(WorldToScreenMatrix({}).Determinant(), 0.0f);
}

TEST(CameraView, VisibleRectCoversTheScreen) {
    CameraView camera{{1, 2}, 5, {540, 960}};
    Rect r = VisibleWorldRect(camera);
    EXPECT_NEAR(r.height, 10.0f, 1e-4f);
    EXPECT_NEAR(r.width, 5.625f, 1e-4f);
    EXPECT_NEAR(r.Center().x, 1.0f, 1e-4f);
    EXPECT_NEAR(r.Center().y, 2.0f, 1e-4f);
    Vec2 topLeft = WorldToScreen(camera, {r.x, r.y + r.height});
    EXPECT_NEAR(topLeft.x, 0.0f, 1e-3f);
    EXPECT_NEAR(topLeft.y, 0.0f, 1e-3f);
}
