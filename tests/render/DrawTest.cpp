/*
 * Draws short lists of shapes, sprites, lines and meshes and checks the pixels read back. The
 * tests fill `list`, call Render and compare single pixels, pixel counts or whole frames; those
 * that draw several cases clear the list between them. In world space one unit is one pixel, y
 * points up and the origin falls on pixel (50, 50), so world (x, y) lands near pixel (50 + x, 50 -
 * y). Screen items skip that mapping. The last two tests draw to a window as well, and are skipped
 * where none can be opened.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "tests/render/RenderTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace engine;
using namespace rendertest;

namespace {

constexpr Color kRed{1, 0, 0, 1};
// Colours are drawn from floats between 0 and 1 and read back as bytes, so the expected values are
// kept in byte form.
constexpr Color32 kRed32{255, 0, 0, 255};
constexpr Color32 kGreen32{0, 255, 0, 255};
constexpr Color32 kYellow32{255, 255, 0, 255};
constexpr Color32 kWhite32{255, 255, 255, 255};

// Positive angles turn counter-clockwise in world space, and scale is applied before rotation.
Affine2 At(Vec2 p, float degrees = 0, Vec2 scale = {1, 1}) {
    return Affine2::FromTRS(p, degrees, scale);
}

// 16x16 picture, one colour per quarter: red, green / yellow, white.
Sprite Quarters() {
    // Rows run from the top down with four bytes per pixel and no padding: pixel (8, 0) starts at
    // byte 32 and is green.
    std::vector<uint8_t> rgba(16 * 16 * 4);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            Color32 c = y < 8 ? (x < 8 ? kRed32 : kGreen32) : (x < 8 ? kYellow32 : kWhite32);
            uint8_t* p = &rgba[(y * 16 + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
        }
    }
    return Sprite::FromPixels("quarters", 16, 16, rgba.data());
}

// Counting over the whole frame finds stray pixels that checks at single points would miss. Near
// lets small rounding differences pass as the same colour.
int CountNot(const PixelBuffer& pixels, Color32 colour) {
    int n = 0;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            n += Near(pixels.At(x, y), colour) ? 0 : 1;
    return n;
}

}  // namespace

TEST_F(RenderFrame, RectangleLandsWhereTheCameraPutsIt) {
    // 20 x 10 world units around (10, 20): pixels x 50..69, rows 25..34.
    list.Add(ShapeDraw{.transform = At({10, 20}), .size = {20, 10}, .color = kRed});
    PixelBuffer px = Render();
    EXPECT_EQ(px.At(50, 25), kRed32);
    EXPECT_EQ(px.At(69, 34), kRed32);
    EXPECT_EQ(px.At(49, 30), kBackground32);
    EXPECT_EQ(px.At(70, 30), kBackground32);
    EXPECT_EQ(px.At(60, 24), kBackground32);
    EXPECT_EQ(px.At(60, 35), kBackground32);
    // 20 x 10 pixels and not one more, which together with the checks on both sides of each edge
    // fixes the rectangle exactly.
    EXPECT_EQ(CountNot(px, kBackground32), 200);
}

// With the pivot at (0, 0) the position is the top left corner, so 5 x 5 pixels from (10, 20) end
// at (14, 24).
TEST_F(RenderFrame, ScreenItemsUsePixelsFromTheTopLeft) {
    list.Add(ShapeDraw{.transform = At({10, 20}),
                       .size = {5, 5},
                       .pivot = {0, 0},
                       .color = kRed,
                       .space = DrawSpace::Screen});
    PixelBuffer px = Render();
    EXPECT_EQ(px.At(10, 20), kRed32);
    EXPECT_EQ(px.At(14, 24), kRed32);
    EXPECT_EQ(px.At(15, 24), kBackground32);
    EXPECT_EQ(px.At(9, 20), kBackground32);
    EXPECT_EQ(CountNot(px, kBackground32), 25);
}

// Red covers x 30 to 69 and green x 50 to 89, over a blue background. Half red over blue gives
// (128, 0, 127); half green over that gives (64, 128, 63) where they overlap; half green over
// plain blue gives (0, 128, 127). The third square has alpha 0 and must leave pixel (20, 20) as it
// was.
TEST_F(RenderFrame, AlphaBlendsOverWhatIsBelow) {
    list.Add(ShapeDraw{.size = {40, 40}, .color = {1, 0, 0, 0.5f}});
    list.Add(ShapeDraw{.transform = At({20, 0}), .size = {40, 40}, .color = {0, 1, 0, 0.5f}});
    list.Add(ShapeDraw{.transform = At({-30, 30}), .size = {10, 10}, .color = {1, 1, 1, 0}});
    PixelBuffer px = Render();
    EXPECT_TRUE(Near(px.At(40, 50), {128, 0, 127, 255})) << ::testing::PrintToString(px.At(40, 50));
    EXPECT_TRUE(Near(px.At(60, 50), {64, 128, 63, 255})) << ::testing::PrintToString(px.At(60, 50));
    EXPECT_TRUE(Near(px.At(80, 50), {0, 128, 127, 255})) << ::testing::PrintToString(px.At(80, 50));
    EXPECT_EQ(px.At(20, 20), kBackground32);
}

TEST_F(RenderFrame, SortsByLayerThenOrderThenAddition) {
    struct Case {
        const char* name;
        DrawOrder first;
        DrawOrder second;
        Color32 expected;  // first is red, second green
    };
    // Red is added first, so in the cases that expect red the sort has to overrule the order of
    // addition. In the last case both keys are equal and the later item wins.
    const Case cases[] = {
        {"higher layer on top", {.layer = 1}, {.layer = 0}, kRed32},
        {"layer beats order", {.layer = 0, .order = 50}, {.layer = 1, .order = -5}, kGreen32},
        {"higher order on top", {.order = 3}, {.order = 2}, kRed32},
        {"later addition on top", {.layer = 2, .order = 2}, {.layer = 2, .order = 2}, kGreen32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.Clear();
        list.Add(ShapeDraw{.size = {10, 10}, .color = kRed, .sort = c.first});
        list.Add(ShapeDraw{.size = {10, 10}, .color = {0, 1, 0, 1}, .sort = c.second});
        EXPECT_EQ(Render().At(50, 50), c.expected);
    }
}

TEST_F(RenderFrame, PicturesKeepTheirTopUpAndMirrorWithNegativeScale) {
    struct Case {
        const char* name;
        Affine2 transform;
        DrawSpace space;
        Color32 topLeft, topRight, bottomLeft, bottomRight;  // of the frame's centre square
    };
    // World (0, 0) falls on pixel (50, 50), so the screen cases cover the same square as the world
    // cases and can share the sample points.
    const Affine2 centre = At({50, 50});
    // In "mirrored and turned" the mirror comes first: red, green / yellow, white becomes green,
    // red / white, yellow, and the turn then brings the top right corner to the top left, giving
    // red, yellow / green, white. Turning first would put white at the top left.
    const Case cases[] = {
        {"world", At({0, 0}), DrawSpace::World, kRed32, kGreen32, kYellow32, kWhite32},
        {"mirrored x", At({0, 0}, 0, {-1, 1}), DrawSpace::World, kGreen32, kRed32, kWhite32,
         kYellow32},
        {"mirrored y", At({0, 0}, 0, {1, -1}), DrawSpace::World, kYellow32, kWhite32, kRed32,
         kGreen32},
        {"turned 90 counter-clockwise", At({0, 0}, 90), DrawSpace::World, kGreen32, kWhite32,
         kRed32, kYellow32},
        {"turned 180", At({0, 0}, 180), DrawSpace::World, kWhite32, kYellow32, kGreen32, kRed32},
        {"mirrored and turned", At({0, 0}, 90, {-1, 1}), DrawSpace::World, kRed32, kYellow32,
         kGreen32, kWhite32},
        {"screen", centre, DrawSpace::Screen, kRed32, kGreen32, kYellow32, kWhite32},
        {"screen mirrored y", At({50, 50}, 0, {1, -1}), DrawSpace::Screen, kYellow32, kWhite32,
         kRed32, kGreen32},
    };
    Sprite picture = Quarters();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.Clear();
        list.Add(SpriteDraw{
            .sprite = picture, .transform = c.transform, .size = {40, 40}, .space = c.space});
        PixelBuffer px = Render();
        // The picture covers pixels 30 to 69, so 40 and 60 fall in the middle of its quarters,
        // well away from the borders between colours.
        EXPECT_EQ(px.At(40, 40), c.topLeft);
        EXPECT_EQ(px.At(60, 40), c.topRight);
        EXPECT_EQ(px.At(40, 60), c.bottomLeft);
        EXPECT_EQ(px.At(60, 60), c.bottomRight);
    }
}

TEST_F(RenderFrame, ShearedPictureFollowsItsTransform) {
    // x' = x + y / 4: each quarter's centre moves sideways with its height.
    list.Add(
        SpriteDraw{.sprite = Quarters(), .transform = {1, 0, 0.25f, 1, 0, 0}, .size = {40, 40}});
    PixelBuffer px = Render();
    // The red quarter's centre (-10, 10) moves to x = -10 + 10 / 4 = -7.5, which is pixel 42. The
    // yellow one at (-10, -10) moves the other way, to -12.5, which is pixel 37.
    EXPECT_EQ(px.At(42, 40), kRed32);
    EXPECT_EQ(px.At(62, 40), kGreen32);
    EXPECT_EQ(px.At(37, 60), kYellow32);
    EXPECT_EQ(px.At(57, 60), kWhite32);
}

TEST_F(RenderFrame, TintAndPartOfAPicture) {
    // The right half of the picture, tinted: green * (0.5, 1, 1) on top, white * tint below.
    list.Add(SpriteDraw{.sprite = Quarters(),
                        .size = {20, 40},
                        .color = {0.5f, 1, 0.5f, 1},
                        .uv = {0.5f, 0, 0.5f, 1}});
    PixelBuffer px = Render();
    // Green has no red or blue for the tint to reduce, so it comes out unchanged; white shows the
    // tint itself, with 0.5 * 255 rounded to 128. The sprite is 20 wide and covers x 40 to 59, so
    // pixel 38 lies outside it.
    EXPECT_TRUE(Near(px.At(50, 40), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(px.At(50, 60), {128, 255, 128, 255}));
    EXPECT_EQ(px.At(38, 50), kBackground32);
}

// The line covers x 20 to 79 and rows 45 to 54. Pixels 17 and 83 lie within half a width of the
// ends, so they also show that the default cap does not reach past the end points.
TEST_F(RenderFrame, ThickLineCoversItsWidthBetweenItsEnds) {
    const Vec2 points[] = {{-30, 0}, {30, 0}};
    list.Add(LineDraw{.points = points, .width = 10, .color = kRed});
    PixelBuffer px = Render();
    EXPECT_EQ(px.At(50, 50), kRed32);
    EXPECT_EQ(px.At(22, 47), kRed32);
    EXPECT_EQ(px.At(77, 53), kRed32);
    EXPECT_EQ(px.At(50, 42), kBackground32);
    EXPECT_EQ(px.At(50, 57), kBackground32);
    EXPECT_EQ(px.At(83, 50), kBackground32);
    EXPECT_EQ(px.At(17, 50), kBackground32);
}

// Where segments meet, drawing them one over the other would blend twice and give about (192, 0,
// 63) in place of (128, 0, 127). Sharp turns and an inward corner make such overlaps likely. In
// the loop case the last point is joined to the first without being repeated.
TEST_F(RenderFrame, TranslucentLineBlendsEachPixelOnce) {
    const std::vector<Vec2> zigzag{{-40, -20}, {-15, 25}, {5, -30}, {20, 20}, {40, 10}};
    const std::vector<Vec2> dent{{-35, -30}, {35, -30}, {35, 30}, {0, 5}, {-35, 30}};
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        LineJoin join;
        LineCap cap;
        bool isLoop;
    };
    const Case cases[] = {{"round", zigzag, LineJoin::Round, LineCap::Round, false},
                          {"miter", zigzag, LineJoin::Miter, LineCap::Butt, false},
                          {"bevel", zigzag, LineJoin::Bevel, LineCap::Butt, false},
                          {"loop", dent, LineJoin::Round, LineCap::Butt, true}};
    const Color32 once{128, 0, 127, 255};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.Clear();
        list.Add(LineDraw{.points = c.points,
                          .width = 9,
                          .color = {1, 0, 0, 0.5f},
                          .join = c.join,
                          .cap = c.cap,
                          .isLoop = c.isLoop});
        PixelBuffer px = Render();
        int blended = 0;
        int wrong = 0;
        for (int y = 0; y < px.height; ++y) {
            for (int x = 0; x < px.width; ++x) {
                Color32 p = px.At(x, y);
                // A pixel must be either blended exactly once or untouched background, so a
                // half-covered edge pixel would count as wrong too.
                if (Near(p, once))
                    ++blended;
                else if (p != kBackground32)
                    ++wrong;
            }
        }
        // Without a lower bound, a line that was not drawn at all would pass the check for wrong
        // pixels.
        EXPECT_GT(blended, 1500);
        EXPECT_EQ(wrong, 0);
    }
}

// The line runs from x 10 to x 90 and narrows from 20 to 2. Near the start it is about 19.5 wide,
// so row 42 is inside; near the end it is about 2.5 wide, so row 45 is already outside. The
// samples are taken slightly in from the ends, which is why the colour limits are loose.
TEST_F(RenderFrame, LineColourAndWidthRunAlongItsLength) {
    const Vec2 points[] = {{-40, 0}, {40, 0}};
    list.Add(LineDraw{.points = points,
                      .width = 20,
                      .endWidth = 2.0f,
                      .color = kRed,
                      .endColor = Color{0, 1, 0, 1}});
    PixelBuffer px = Render();
    Color32 start = px.At(12, 50);
    Color32 end = px.At(88, 50);
    EXPECT_GT(start.r, 200);
    EXPECT_LT(start.g, 50);
    EXPECT_GT(end.g, 200);
    EXPECT_LT(end.r, 50);
    EXPECT_NE(px.At(12, 42), kBackground32);
    EXPECT_EQ(px.At(88, 45), kBackground32);
}

TEST_F(RenderFrame, CirclesAndRoundedRectangles) {
    list.Add(ShapeDraw::Circle({-25, 25}, 20, kRed));
    // Pixel (51, 61) lies inside the bounding box but about 12 from the corner's centre at (60,
    // 70), more than the radius of 10, so it stays background. Pixels (51, 75) and (70, 61) are as
    // close to an edge but on its straight part.
    list.Add(ShapeDraw{.kind = ShapeKind::RoundedRect,
                       .transform = At({50, 60}),
                       .size = {60, 30},
                       .pivot = {0, 0},
                       .cornerRadius = 10,
                       .color = {0, 1, 0, 1},
                       .space = DrawSpace::Screen});
    PixelBuffer px = Render();
    // Circle centred on pixel (25, 25).
    EXPECT_EQ(px.At(25, 25), kRed32);
    // The radius is 20. On the diagonal, 13 steps each way are about 18.4 from the centre and
    // inside, while 15 each way are about 21.2 and outside.
    EXPECT_EQ(px.At(25 + 17, 25), kRed32);
    EXPECT_EQ(px.At(25, 25 - 17), kRed32);
    EXPECT_EQ(px.At(25 + 13, 25 + 13), kRed32);
    EXPECT_EQ(px.At(25 + 22, 25), kBackground32);
    EXPECT_EQ(px.At(25 + 15, 25 + 15), kBackground32);
    // Rounded rectangle over x 50..110 (clipped by the frame), rows 60..90.
    EXPECT_EQ(px.At(51, 61), kBackground32);
    EXPECT_EQ(px.At(51, 75), kGreen32);
    EXPECT_EQ(px.At(70, 61), kGreen32);
    EXPECT_EQ(px.At(70, 75), kGreen32);
    EXPECT_EQ(px.At(70, 92), kBackground32);
}

// After the turn, the 40 x 10 bar is 10 wide and 40 tall, so 15 pixels up or down is inside and 15
// to the right is outside.
TEST_F(RenderFrame, TurnedRectangle) {
    list.Add(ShapeDraw{.transform = At({0, 0}, 90), .size = {40, 10}, .color = kRed});
    PixelBuffer px = Render();
    EXPECT_EQ(px.At(50, 50 - 15), kRed32);
    EXPECT_EQ(px.At(50, 50 + 15), kRed32);
    EXPECT_EQ(px.At(50 + 15, 50), kBackground32);
}

// The clip is given in pixels as x, y, width and height, so it keeps pixels 10 to 39 each way. The
// second item has no clip and must show at (80, 20), outside that area.
TEST_F(RenderFrame, ClipRectangleLimitsItsItems) {
    int clip = list.AddClipRect({10, 10, 30, 30});
    list.Add(ShapeDraw{.size = {100, 100}, .color = kRed, .clip = clip});
    list.Add(ShapeDraw{.transform = At({30, 30}), .size = {10, 10}, .color = {0, 1, 0, 1}});
    PixelBuffer px = Render();
    EXPECT_EQ(px.At(10, 10), kRed32);
    EXPECT_EQ(px.At(39, 39), kRed32);
    EXPECT_EQ(px.At(40, 20), kBackground32);
    EXPECT_EQ(px.At(50, 50), kBackground32);
    EXPECT_EQ(px.At(80, 20), kGreen32);
}

TEST_F(RenderFrame, MeshTrianglesWithVertexColours) {
    const MeshVertex vertices[] = {{{-20, -20}, {0, 1}, kRed},
                                   {{20, -20}, {1, 1}, kRed},
                                   {{20, 20}, {1, 0}, kRed},
                                   {{-20, 20}, {0, 0}, kRed}};
    const uint16_t indices[] = {0, 1, 2, 0, 2, 9};  // the second triangle is bad and skipped
    list.Add(MeshDraw{.vertices = vertices, .indices = indices});
    PixelBuffer px = Render();
    // Pixel (65, 60) is world (15, -10), in the first triangle. Pixel (35, 40) is world (-15, 10),
    // in the half the second triangle would have filled; its index 9 is beyond the four vertices.
    EXPECT_EQ(px.At(65, 60), kRed32);
    EXPECT_EQ(px.At(35, 40), kBackground32);
}

TEST_F(RenderFrame, SavedScreenshotIsTheFrame) {
    list.Add(SpriteDraw{.sprite = Quarters(), .transform = At({0, 0}, 30), .size = {60, 40}});
    list.Add(ShapeDraw::Circle({20, -20}, 15, {1, 1, 1, 0.5f}));
    PixelBuffer first = Render();
    testsupport::TempDir dir;
    // The file holds the frame the device drew last, so it has to be saved before the next Render.
    ASSERT_TRUE(device.SavePNG((dir / "shot.png").string()));

    Sprite shot = Sprite::Load((dir / "shot.png").string());
    ASSERT_TRUE(shot.IsValid());
    EXPECT_EQ(shot.NativeSize(), (Vec2{kSize, kSize}));
    list.Clear();
    list.Add(SpriteDraw{
        .sprite = shot, .size = {kSize, kSize}, .pivot = {0, 0}, .space = DrawSpace::Screen});
    // The loaded picture covers the whole frame, and the clear colour is now white, so a pixel
    // that was missing or not fully opaque in the file would show up as a difference.
    EXPECT_EQ(Difference(Render({1, 1, 1, 1}), first), "");

    // The capture must exist before the failing call to hear its message. The folder "missing" was
    // not created, so saving has to return false and log the path.
    LogCapture log;
    EXPECT_FALSE(device.SavePNG((dir / "missing" / "shot.png").string()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "shot.png"));
}

TEST_F(RenderFrame, WindowShowsTheSamePixelsAsOffscreen) {
    list.Add(
        SpriteDraw{.sprite = Quarters(), .transform = At({-10, 5}, 25, {-1, 1}), .size = {50, 30}});
    const Vec2 points[] = {{-40, -30}, {0, -10}, {40, -35}};
    list.Add(LineDraw{.points = points, .width = 6, .color = {1, 1, 0, 0.7f}});
    list.Add(ShapeDraw::Circle({25, 25}, 12, {0, 1, 1, 0.6f}));
    PixelBuffer offscreen = Render();

    RenderDevice window(RenderDeviceDef{
        .target = RenderTarget::Window, .width = kSize, .height = kSize, .isVsync = false});
    if (!window.IsWindow()) GTEST_SKIP() << "no window available";
    // Frames can be compared pixel by pixel only if the window really got the size asked for.
    ASSERT_EQ(window.Width(), kSize);
    window.BeginFrame(kBackground);
    window.Draw(list, camera);
    window.EndFrame();
    EXPECT_EQ(Difference(window.ReadPixels(), offscreen), "");
}

TEST_F(RenderFrame, WindowRedrawsOnlyAFrameThatChanged) {
    RenderDevice window(RenderDeviceDef{
        .target = RenderTarget::Window, .width = kSize, .height = kSize, .isVsync = false});
    if (!window.IsWindow()) GTEST_SKIP() << "no window available";
    Sprite video = Quarters();
    std::vector<uint8_t> black(16 * 16 * 4, 0);
    const Vec2 points[] = {{-40, -30}, {0, -10}, {40, -35}};
    // Builds the same list from scratch for each frame and returns what EndFrame reports: true
    // when the frame was drawn, false when it matched the one on screen. View, clear colour and
    // the bitmap's pixels are what the cases vary.
    auto show = [&](const CameraView& view, Color clear = kBackground) {
        list.Clear();
        list.Add(SpriteDraw{.sprite = video, .transform = At({-10, 5}, 25), .size = {50, 30}});
        list.Add(LineDraw{.points = points, .width = 6, .color = {1, 1, 0, 0.7f}});
        list.Add(TextDraw{.text = "99", .size = 12});
        window.BeginFrame(clear);
        window.Draw(list, view);
        return window.EndFrame();
    };
    ASSERT_TRUE(show(camera));
    PixelBuffer first = window.ReadPixels();
    struct Case {
        const char* name;
        std::function<bool()> frame;
        bool isRedrawn;
    };
    CameraView moved = camera;
    moved.position = {3, 0};
    CameraView nudged = camera;
    nudged.position = {0.02f, -0.02f};
    // The order matters, since each frame is compared with what the case before it left. "back
    // where it was" is a redraw because the camera had just moved, and the nudged frame is not, as
    // 0.02 units is a fiftieth of a pixel.
    const Case cases[] = {
        {"the same items again", [&] { return show(camera); }, false},
        {"everything a fiftieth of a pixel over", [&] { return show(nudged); }, false},
        {"a camera that moved", [&] { return show(moved); }, true},
        {"back where it was", [&] { return show(camera); }, true},
        {"another clear colour", [&] { return show(camera, kRed); }, true},
        {"new pixels in a bitmap",
         [&] {
             // The case before used a red clear colour. Showing the normal frame first puts that
             // back, so the redraw that is checked comes from the new pixels alone.
             show(camera);
             video.UpdatePixels(black.data());
             return show(camera);
         },
         true},
        {"lost window content",
         [&] {
             window.InvalidateFrame();
             return show(camera);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.frame(), c.isRedrawn);
    }
    // The bitmap's new pixels did show, and a frame left undrawn reads back as the one shown.
    PixelBuffer shown = window.ReadPixels();
    EXPECT_NE(Difference(shown, first), "");
    EXPECT_FALSE(show(camera));
    EXPECT_EQ(Difference(window.ReadPixels(), shown), "");
    // The three are the repeated items, the nudged camera and the last call of show above.
    EXPECT_EQ(window.Stats().unchangedFrames, 3);
}
