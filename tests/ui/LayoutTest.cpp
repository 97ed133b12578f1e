// Canvas scaling and rect layout: where rects land in canvas units and on screen.

#include <cmath>

#include "engine/render/CameraView.h"
#include "tests/ui/UITestSupport.h"

namespace uitest {
namespace {

// Checks where rects end up, in canvas units and in screen pixels, for given anchors, pivots,
// offsets and scales. Two conventions meet here: layout values and world positions have y up,
// while screen rects have y down from the top left. Tables cover the scale formula and single
// rects, and separate tests cover nesting, resizing, transforms and a camera canvas. Without a
// CanvasScaler or a camera, one canvas unit is one pixel.
struct ScaleCase {
    Vec2 screen;
    float match;
    float scale;
};

class CanvasScalerMaths : public ::testing::TestWithParam<ScaleCase> {};

// The blend is a product of powers, (width / 1080)^(1 - match) * (height / 1920)^match. For 1080
// by 2340 at a match of 0.5 this is the square root of 1.21875, about 1.104, where a plain average
// would give about 1.109.
TEST_P(CanvasScalerMaths, ScaleIsTheLogBlendOfWidthAndHeightRatios) {
    const ScaleCase& c = GetParam();
    EXPECT_FLOAT_EQ(CanvasScaler::ScaleFor(c.screen, {1080, 1920}, c.match), c.scale);
}

INSTANTIATE_TEST_SUITE_P(
    ReferencePhones, CanvasScalerMaths,
    ::testing::Values(
        // 1080×2340: the width matches the reference, the height is 2340/1920 = 1.21875 of it.
        ScaleCase{{1080, 2340}, 0.0f, 1.0f}, ScaleCase{{1080, 2340}, 1.0f, 1.21875f},
        ScaleCase{{1080, 2340}, 0.5f, static_cast<float>(std::sqrt(1.21875))},
        ScaleCase{{1080, 2340}, 0.25f, static_cast<float>(std::pow(1.21875, 0.25))},
        // 540×960 is exactly half the reference both ways: every blend gives one half.
        ScaleCase{{540, 960}, 0.0f, 0.5f}, ScaleCase{{540, 960}, 1.0f, 0.5f},
        ScaleCase{{540, 960}, 0.5f, 0.5f},
        // Out-of-range blends are clamped; a degenerate size scales by one.
        ScaleCase{{1080, 2340}, 2.0f, 1.21875f}, ScaleCase{{0, 960}, 0.5f, 1.0f}));

class CanvasSize : public UIScene {
protected:
    CanvasSize() : UIScene({1080, 2340}) {}
};

// The canvas size is the screen size divided by the scale. Matched to the height, 2340 / 1.21875 =
// 1920 and 1080 / 1.21875 is about 886, so the canvas keeps the reference height and loses width.
TEST_F(CanvasSize, MatchingTheHeightNarrowsTheCanvasOfATallScreen) {
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    Idle();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.0f);
    EXPECT_EQ(canvas->Size(), (Vec2{1080, 2340}));

    scaler->SetMatchWidthOrHeight(1.0f);
    Idle();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.21875f);
    EXPECT_NEAR(canvas->Size().x, 1080 / 1.21875f, 1e-3);
    EXPECT_NEAR(canvas->Size().y, 1920, 1e-3);
}

struct RectCase {
    const char* name;
    RectTransformDef def;
    Rect screen;  // pixels, y down, on a 1080×1920 screen at one pixel per unit
};

class RectLayout : public UIScene, public ::testing::WithParamInterface<RectCase> {};

TEST_P(RectLayout, AnchorsPivotAndSizeDeltaPlaceTheRect) {
    const RectCase& c = GetParam();
    GameObject* object = MakeRect("rect", nullptr, c.def);
    // Read before the test runs a frame, so the rect has to be right as soon as the object is
    // made.
    ExpectRectNear(RectOf(object)->ScreenRect(), c.screen);
    Idle();  // the frame's layout agrees with the immediate one
    ExpectRectNear(RectOf(object)->ScreenRect(), c.screen);
    EXPECT_NEAR(RectOf(object)->Size().x, c.screen.width, 1e-3);
    EXPECT_NEAR(RectOf(object)->Size().y, c.screen.height, 1e-3);
}

// The size is the anchor span plus sizeDelta. StretchedWithMargins is 1080 - 40 = 1040 wide, which
// leaves 20 on either side. BottomBar has its bottom edge 50 up, at screen y 1870, so its top is
// at 1870 - 300 = 1570. PivotAtBottomRight puts that corner on the screen centre, so the rect runs
// from (340, 860) to (540, 960).
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectLayout,
    ::testing::Values(RectCase{"Centred", {.sizeDelta = {200, 100}}, {440, 910, 200, 100}},
                      RectCase{"TopLeftCorner",
                               {.anchorMin = {0, 1},
                                .anchorMax = {0, 1},
                                .pivot = {0, 1},
                                .sizeDelta = {200, 100},
                                .anchoredPosition = {10, -20}},
                               {10, 20, 200, 100}},
                      RectCase{"StretchedWithMargins",
                               {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-40, -60}},
                               {20, 30, 1040, 1860}},
                      RectCase{"BottomBar",
                               {.anchorMin = {0, 0},
                                .anchorMax = {1, 0},
                                .pivot = {0.5f, 0},
                                .sizeDelta = {-100, 300},
                                .anchoredPosition = {0, 50}},
                               {50, 1570, 980, 300}},
                      RectCase{"PivotAtBottomRight",
                               {.pivot = {1, 0}, .sizeDelta = {200, 100}},
                               {340, 860, 200, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIScene, ChildRectsSitInTheirParentsRectWithItsRotationAndScale) {
    GameObject* panel = MakeRect("panel", nullptr,
                                 {.anchorMin = {0, 1},
                                  .anchorMax = {0, 1},
                                  .pivot = {0, 1},
                                  .sizeDelta = {200, 100},
                                  .anchoredPosition = {10, -20}});
    GameObject* corner = MakeRect(
        "corner", panel, {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .sizeDelta = {20, 20}});
    Idle();
    // The panel covers (10, 20) to (210, 120) on screen, and the anchor (1, 0) is its bottom right
    // corner, where the child's centre lands.
    Vec2 centre = RectOf(corner)->ScreenCenter();
    EXPECT_NEAR(centre.x, 210, 1e-3);
    EXPECT_NEAR(centre.y, 120, 1e-3);

    GameObject* box = MakeRect("box", nullptr, {.sizeDelta = {200, 100}});
    GameObject* inner =
        MakeRect("inner", box, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
    // The 200 by 100 box turns about its centre, so its screen bounds become 100 by 200, and the
    // child stretched over it must match.
    box->GetTransform().SetLocalRotation(90);
    Idle();
    ExpectRectNear(RectOf(box)->ScreenRect(), {490, 860, 100, 200});
    ExpectRectNear(RectOf(inner)->ScreenRect(), {490, 860, 100, 200});
    // Undoes the rotation first, so that the doubled size of 400 by 200 comes from the scale
    // alone.
    box->GetTransform().SetLocalRotation(0);
    box->GetTransform().SetLocalScale(2);
    Idle();
    ExpectRectNear(RectOf(inner)->ScreenRect(), {340, 860, 400, 200});
}

TEST_F(UIScene, TheScalerShrinksCanvasUnitsToPixels) {
    ui->SetScreenSize({540, 960});
    canvasObject->AddComponent<CanvasScaler>();
    GameObject* object = MakeRect("rect", nullptr,
                                  {.anchorMin = {0, 1},
                                   .anchorMax = {0, 1},
                                   .pivot = {0, 1},
                                   .sizeDelta = {200, 100},
                                   .anchoredPosition = {10, -20}});
    Idle();
    EXPECT_EQ(canvas->Size(), (Vec2{1080, 1920}));
    // The scale is one half, so pixels are half the layout values. CanvasRect stays in canvas
    // units with y up, which puts its lower edge at 1920 - 20 - 100 = 1800.
    ExpectRectNear(RectOf(object)->ScreenRect(), {5, 10, 100, 50});
    ExpectRectNear(RectOf(object)->CanvasRect(), {10, 1800, 200, 100});
}

TEST_F(UIScene, AnchoredRectsFollowTheScreenWhenItChangesSize) {
    GameObject* top = MakeRect("top", nullptr,
                               {.anchorMin = {0, 1},
                                .anchorMax = {1, 1},
                                .pivot = {0.5f, 1},
                                .sizeDelta = {0, 100},
                                .anchoredPosition = {0, -20}});
    Idle();
    ExpectRectNear(RectOf(top)->ScreenRect(), {0, 20, 1080, 100});
    // The canvas centre moves down by 210 pixels, but the bar hangs from the top anchors and must
    // not move with it.
    ui->SetScreenSize({1080, 2340});
    Idle();
    ExpectRectNear(RectOf(top)->ScreenRect(), {0, 20, 1080, 100});
}

TEST_F(UIScene, ALocalPositionSetOnTheTransformBecomesTheAnchoredPosition) {
    GameObject* corner = MakeRect("corner", nullptr,
                                  {.anchorMin = {0, 1},
                                   .anchorMax = {0, 1},
                                   .pivot = {0, 1},
                                   .sizeDelta = {200, 100},
                                   .anchoredPosition = {10, -20}});
    Idle();
    // The local position is the pivot relative to the parent's pivot (the canvas centre).
    EXPECT_EQ(corner->GetTransform().LocalPosition().xy(), (Vec2{-530, 940}));
    corner->GetTransform().SetLocalPosition(Vec2{-500, 900});
    // The anchor lies at (-540, 960) from the canvas centre, so the offset becomes -500 + 540 = 40
    // and 900 - 960 = -60. It can be read back before the next frame.
    EXPECT_EQ(RectOf(corner)->AnchoredPosition(), (Vec2{40, -60}));
    Idle();
    ExpectRectNear(RectOf(corner)->ScreenRect(), {40, 60, 200, 100});
    RectOf(corner)->SetAnchoredPosition({0, 0});
    EXPECT_EQ(corner->GetTransform().LocalPosition().xy(), (Vec2{-540, 960}));
}

TEST_F(UIScene, OverlayWorldUnitsArePixelsWithYUp) {
    GameObject* object =
        MakeRect("rect", nullptr, {.sizeDelta = {100, 100}, .anchoredPosition = {100, 200}});
    Idle();
    // World positions start at the bottom left of the screen, so the centre (540, 960) plus (100,
    // 200) is (640, 1160). On screen y is flipped: 1920 - 1160 = 760.
    EXPECT_EQ(object->GetTransform().Position().xy(), (Vec2{640, 1160}));
    EXPECT_EQ(canvas->WorldToScreen().Apply({640, 1160}), (Vec2{640, 760}));
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

TEST_F(UIScene, ACameraCanvasSharesTheGameCamerasWorld) {
    // An orthographicSize of 5 is half the view's height, so 1920 pixels span 10 world units.
    ui->SetWorldCamera([] {
        return CameraView{.position = {0, 0}, .orthographicSize = 5, .screenSize = {1080, 1920}};
    });
    canvas->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    GameObject* object =
        MakeRect("rect", nullptr, {.sizeDelta = {96, 96}, .anchoredPosition = {192, 384}});
    Idle();
    // 192 pixels per world unit; the canvas centre is the camera's centre.
    Vec2 world = object->GetTransform().Position().xy();
    EXPECT_NEAR(world.x, 1, 1e-5);
    EXPECT_NEAR(world.y, 2, 1e-5);
    // The rect's centre is at 540 + 192 = 732 and 960 - 384 = 576 in pixels, and 48 is half its
    // size.
    ExpectRectNear(RectOf(object)->ScreenRect(), {732 - 48, 576 - 48, 96, 96}, 1e-3f);
}

}  // namespace
}  // namespace uitest
