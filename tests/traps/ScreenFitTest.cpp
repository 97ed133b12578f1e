// Ground that follows tall screens and walls around what the camera shows.

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/scenerender/Camera.h"
#include "engine/scenerender/WorldRenderSystem.h"
#include "gameplay/BoundsCollider.h"
#include "gameplay/GroundDynamic.h"
#include "tests/traps/TrapsTestSupport.h"

using namespace engine;
using trapstest::TrapsTest;

namespace {

// Height is given as the start and the expected y; the screen is in pixels, width first.
struct GroundCase {
    const char* name;
    Vec2 screen;
    float startY;
    float expectedY;
};

class GroundDynamicTest : public TrapsTest, public ::testing::WithParamInterface<GroundCase> {};

}  // namespace

// The tall row scales the height by how much the screen exceeds 9:16: (2340 / 1080) / (1920 /
// 1080) = 1.21875, and -4 × 1.21875 = -4.875. Screens at or below that ratio change nothing, and
// neither does a start above the centre, as the row with y = 2 shows.
TEST_P(GroundDynamicTest, SinksOnScreensTallerThanNineBySixteen) {
    const GroundCase& c = GetParam();
    // Must come before the component is added: the result is read without a tick, so GroundDynamic
    // works it out while being added.
    WorldRenderSystem::Of(scene).SetScreenSize(c.screen);
    GameObject* ground = scene.CreateObject("Ground");
    // x = 1.5 must survive the change, while z = 2 must end up as 0.
    ground->GetTransform().SetPosition(Vec3{1.5f, c.startY, 2.0f});
    ground->AddComponent<GroundDynamic>();
    const Vec3 p = ground->GetTransform().Position();
    EXPECT_NEAR(p.y, c.expectedY, 0.001f);
    EXPECT_EQ(p.x, 1.5f);
    EXPECT_EQ(p.z, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, GroundDynamicTest,
    ::testing::Values(GroundCase{"Tall1080x2340", {1080, 2340}, -4.0f, -4.875f},
                      GroundCase{"Reference1080x1920", {1080, 1920}, -4.0f, -4.0f},
                      GroundCase{"Wide1536x2048", {1536, 2048}, -4.0f, -4.0f},
                      GroundCase{"AboveCentreStays", {1080, 2340}, 2.0f, 2.0f}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// Size and centre offset of one wall, in the units of its BoxCollider2D.
struct Wall {
    Vec2 size;
    Vec2 offset;
};

// Expected walls for one screen and camera. In the "Reference" row the view is 10 high and 10 ×
// 1080 / 1920 = 5.625 wide. Top and bottom are two thicknesses longer than that, 5.625 + 0.5 =
// 6.125, and the side walls are 10 + 0.5 = 10.5 high, so the corners are covered.
struct BoundsCase {
    const char* name;
    Vec2 screen;
    float orthographicSize;
    float thickness;
    // The aggregate rows fill these by position, so the order top, bottom, left, right must match
    // them.
    Wall top, bottom, left, right;
};

class BoundsColliderTest : public TrapsTest, public ::testing::WithParamInterface<BoundsCase> {};

// Compares with a small tolerance because widths such as 5.6154 are rounded in the table; which
// names the wall in a failure message.
void ExpectWall(const BoxCollider2D* wall, const Wall& expected, const char* which) {
    EXPECT_NEAR(wall->Size().x, expected.size.x, 1e-4f) << which;
    EXPECT_NEAR(wall->Size().y, expected.size.y, 1e-4f) << which;
    EXPECT_NEAR(wall->Offset().x, expected.offset.x, 1e-4f) << which;
    EXPECT_NEAR(wall->Offset().y, expected.offset.y, 1e-4f) << which;
}

}  // namespace

// Offsets are half the view plus half the thickness: 5 + 0.125 = 5.125 for the top wall in
// "Reference" and 5 + 0.25 = 5.25 in "TallAndThick". That second row also shows that thickness
// changes the depth of the top wall alone, while it shifts and lengthens all four.
TEST_P(BoundsColliderTest, EnclosesWhatTheCameraShows) {
    const BoundsCase& c = GetParam();
    WorldRenderSystem::Of(scene).SetScreenSize(c.screen);
    GameObject* cameraObject = scene.CreateObject("Main Camera");
    // The camera is tagged as the main one, with its size set from the row, before the walls are
    // made.
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Camera>(CameraDef{.orthographicSize = c.orthographicSize});

    GameObject* walls = scene.CreateObject("Walls");
    auto* bounds = walls->AddComponent<BoundsCollider>();
    // Thickness and the four colliders are assigned after the component is added, so the sizes are
    // read only after the tick that follows.
    bounds->thickness = c.thickness;
    bounds->top = walls->AddComponent<BoxCollider2D>();
    bounds->bottom = walls->AddComponent<BoxCollider2D>();
    bounds->left = walls->AddComponent<BoxCollider2D>();
    bounds->right = walls->AddComponent<BoxCollider2D>();
    scene.Tick(trapstest::kFrame);

    ExpectWall(bounds->top, c.top, "top");
    ExpectWall(bounds->bottom, c.bottom, "bottom");
    ExpectWall(bounds->left, c.left, "left");
    ExpectWall(bounds->right, c.right, "right");
}

// H = 2 × size, W = H × width / height; the bottom, left and right walls are 0.25 thick.
INSTANTIATE_TEST_SUITE_P(Screens, BoundsColliderTest,
                         ::testing::Values(BoundsCase{"Reference",
                                                      {1080, 1920},
                                                      5.0f,
                                                      0.25f,
                                                      {{6.125f, 0.25f}, {0, 5.125f}},
                                                      {{6.125f, 0.25f}, {0, -5.125f}},
                                                      {{0.25f, 10.5f}, {-2.9375f, 0}},
                                                      {{0.25f, 10.5f}, {2.9375f, 0}}},
                                           BoundsCase{"TallAndThick",
                                                      {1080, 2340},
                                                      5.0f,
                                                      0.5f,
                                                      {{5.6154f, 0.5f}, {0, 5.25f}},
                                                      {{5.6154f, 0.25f}, {0, -5.25f}},
                                                      {{0.25f, 11.0f}, {-2.5577f, 0}},
                                                      {{0.25f, 11.0f}, {2.5577f, 0}}},
                                           BoundsCase{"ZoomedOut",
                                                      {540, 960},
                                                      8.0f,
                                                      0.25f,
                                                      {{9.5f, 0.25f}, {0, 8.125f}},
                                                      {{9.5f, 0.25f}, {0, -8.125f}},
                                                      {{0.25f, 16.5f}, {-4.625f, 0}},
                                                      {{0.25f, 16.5f}, {4.625f, 0}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a camera there is no view to measure, so the wall must keep its authored 3 by 1 and a
// warning must be logged. Only top is assigned; the other three walls are left unset.
TEST_F(TrapsTest, BoundsColliderWithoutACameraKeepsItsWallsAndSaysSo) {
    LogCapture log;
    GameObject* walls = scene.CreateObject("Walls");
    auto* bounds = walls->AddComponent<BoundsCollider>();
    bounds->top = walls->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {3, 1}});
    scene.Tick(trapstest::kFrame);
    EXPECT_EQ(bounds->top->Size(), (Vec2{3, 1}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no main camera"));
}
