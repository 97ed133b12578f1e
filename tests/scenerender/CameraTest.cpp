/*
 * Checks how a camera maps screen pixels to world units, which camera counts as the main one, and
 * how bad sizes and translucent backgrounds are handled. The tests share the fixture's scene:
 * AddCamera puts a camera in it, WorldRenderSystem holds the screen size and picks the view, and
 * Render draws a frame whose pixels can be read. Drawing sets the screen size as well, so
 * conversions at a phone size have to come before any Render.
 */
#include <gtest/gtest.h>

#include "tests/scenerender/SceneRenderTestSupport.h"

using namespace scenerendertest;

namespace {

void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

}  // namespace

TEST_F(SceneRenderTest, CameraConvertsBetweenScreenAndWorldAtPhoneSizes) {
    Camera* camera = AddCamera({1, 2}, 5);
    struct Case {
        Vec2 screen;
        float pixelsPerUnit;  // screen height / 10
    };
    for (const Case& c : {Case{{540, 960}, 96}, Case{{1080, 2340}, 234}}) {
        WorldRenderSystem::Of(scene).SetScreenSize(c.screen);
        // Size 5 is half the visible height, so 10 units fill the screen: at 540x960 one unit is
        // 96 pixels and half the width is 270 / 96 = 2.8125 units. World y grows upwards and
        // screen y downwards, hence 2 + 5 = 7 at the top.
        const float halfWidth = c.screen.x / 2 / c.pixelsPerUnit;
        EXPECT_NEAR(camera->Aspect(), c.screen.x / c.screen.y, 1e-6f);
        ExpectNear(camera->ScreenToWorld(c.screen / 2), {1, 2}, "the centre is the camera");
        ExpectNear(camera->ScreenToWorld({0, 0}), {1 - halfWidth, 7}, "top-left");
        ExpectNear(camera->ScreenToWorld(c.screen), {1 + halfWidth, -3}, "bottom-right");
        ExpectNear(camera->WorldToScreen({2, 3}),
                   {c.screen.x / 2 + c.pixelsPerUnit, c.screen.y / 2 - c.pixelsPerUnit},
                   "one unit right and up");
        ExpectNear(camera->WorldToScreen(camera->ScreenToWorld({123, 456})), {123, 456},
                   "round trip");
    }
}

TEST_F(SceneRenderTest, DrawingKeepsTheScreenSizeOfTheDevice) {
    Camera* camera = AddCamera();
    WorldRenderSystem::Of(scene).SetScreenSize({540, 960});
    Render();
    // Render has replaced 540x960 with the device's own square size; at aspect 1 the half width
    // equals the half height, 5.
    EXPECT_EQ(camera->ScreenSize(), (Vec2{kSize, kSize}));
    ExpectNear(camera->ScreenToWorld({0, 0}), {-5, 5}, "square frame");
}

TEST_F(SceneRenderTest, MainCameraPrefersTheTaggedOne) {
    EXPECT_EQ(Camera::Main(), nullptr);
    auto& system = WorldRenderSystem::Of(scene);
    CameraView fallback = system.MainView({540, 960});
    EXPECT_EQ(fallback.orthographicSize, 5.0f);
    EXPECT_EQ(fallback.position, (Vec2{}));

    GameObject* other = Object("Other", {4, 0});
    Camera* untagged = other->AddComponent<Camera>(CameraDef{.orthographicSize = 3});
    EXPECT_EQ(Camera::Main(), untagged) << "any camera rather than none";
    // Added after the untagged camera, so it cannot win by being the older one.
    Camera* main = AddCamera({0, 1}, 7);
    EXPECT_EQ(Camera::Main(), main);
    EXPECT_EQ(system.MainView({540, 960}).orthographicSize, 7.0f);
    EXPECT_EQ(system.MainView({540, 960}).position, (Vec2{0, 1}));
    main->GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), untagged);
}

TEST_F(SceneRenderTest, CameraRefusesSizesAtOrBelowZero) {
    LogCapture log;
    GameObject* object = Object("Cam", {});
    // The size is checked while the component is added, so the log capture must already be open.
    Camera* camera = object->AddComponent<Camera>(CameraDef{.orthographicSize = 0});
    EXPECT_EQ(camera->OrthographicSize(), 5.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "field orthographicSize"));
    camera->SetOrthographicSize(-1);
    EXPECT_EQ(camera->OrthographicSize(), 5.0f);
    camera->SetOrthographicSize(2);
    EXPECT_EQ(camera->OrthographicSize(), 2.0f);
}

TEST_F(SceneRenderTest, TheBackgroundIsTheMainCamerasColour) {
    EXPECT_EQ(Render().At(5, 5), (Color32{0, 0, 0, 255})) << "no camera: the device's clear";
    Camera* camera = AddCamera();
    EXPECT_EQ(Render().At(5, 5), kBlue32);
    camera->SetBackgroundColor({1, 0, 0, 0.2f});
    EXPECT_EQ(Render().At(5, 5), kRed32) << "backgrounds are opaque";
}
