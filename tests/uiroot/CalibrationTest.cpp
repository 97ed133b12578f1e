// Screen-aspect calibration of the UI root and the camera fit, over a table of phone screens.

#include <string>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scenerender/Camera.h"
#include "engine/scenerender/WorldRenderSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/ResponsiveView.h"
#include "ui/UIController.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The factor authored on the scaler. Rows that expect this value are screens whose factor is left
// alone; the others expect it replaced by 0 or 1.
constexpr float kLaidOutMatch = 0.5f;
constexpr float kAuthoredOrthoSize = 8.0f;

struct Screen {
    const char* name;
    engine::Vec2 size;
    float match;         // the scaler's factor after the first frame
    // One minus the rounded aspect, times the offset: 1080x2340 rounds to 0.46 and gives 0.54 *
    // 150 = 81. Zero means the object is not moved.
    float lift;          // CalibrationObject's move for an offset of 150
    bool isMultiScreen;  // the store is asked to fit a very tall screen
    float orthoSize;     // after the camera fit
};

class CalibrationTest : public ::testing::TestWithParam<Screen> {
protected:
    // The screen size is set first because the components work from it. Both objects stay inactive
    // while their fields are wired, so that nothing wakes with a null scaler or callback, and a
    // single tick then runs the first frame that the tests check.
    void SetUp() override {
        engine::TweenManager::Of(scene);
        engine::WorldRenderSystem::Of(scene).SetScreenSize(GetParam().size);
        engine::GameObject* cameraObject = scene.CreateObject("Main Camera");
        cameraObject->SetActive(false);
        camera = cameraObject->AddComponent<engine::Camera>(
            engine::CameraDef{.orthographicSize = kAuthoredOrthoSize});
        fit = cameraObject->AddComponent<ResponsiveView>();

        engine::GameObject* root = scene.CreateObject("UI");
        root->SetActive(false);
        scaler = root->AddComponent<engine::CanvasScaler>(
            engine::CanvasScalerDef{.matchWidthOrHeight = kLaidOutMatch});
        ui = root->AddComponent<UIController>();
        ui->canvasScaler = scaler;
        ui->storeScaleWithMultiScreen = [this] { ++multiScreenCalls; };
        fit->UICanvas = scaler;
        logo = scene.CreateObject("Logo", root);
        logo->GetTransform().SetLocalPosition(engine::Vec3{10.0f, 100.0f, 5.0f});

        cameraObject->SetActive(true);
        root->SetActive(true);
        scene.Tick(kFrame);
    }
    // The scene quits while the fixture is whole, since the store callback it holds captures
    // `this`.
    void TearDown() override { scene.Quit(); }

    engine::Scene scene;
    engine::Camera* camera = nullptr;
    ResponsiveView* fit = nullptr;
    engine::CanvasScaler* scaler = nullptr;
    UIController* ui = nullptr;
    engine::GameObject* logo = nullptr;
    int multiScreenCalls = 0;
};

TEST_P(CalibrationTest, FirstFrameSetsTheMatchFactorAndTallScreensLiftObjects) {
    EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), GetParam().match);
    EXPECT_EQ(multiScreenCalls, GetParam().isMultiScreen ? 1 : 0);
    ui->CalibrationObject(logo, 150.0f);
    const engine::Vec3 p = logo->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(p.x, 10.0f);
    EXPECT_NEAR(p.y, 100.0f + GetParam().lift, 1e-3);
    // A lift also sets z to 0, so the authored 5 survives only on screens where the object is not
    // moved.
    EXPECT_EQ(p.z, GetParam().lift > 0 ? 0.0f : 5.0f);
    ui->CalibrationObject(nullptr, 150.0f);  // an empty layout slot does nothing
}

// The expected size is 8 times the design aspect over the screen aspect, but at least 8. For
// 720x1920 that is 0.5625 / 0.375 = 1.5, giving 12; the tablet's 0.75 would give 6 and stays at 8.
TEST_P(CalibrationTest, CameraFitWidensNarrowScreensAndNeverShrinks) {
    // SetUp never assigns this field, so the component must have found the camera on its own
    // object.
    EXPECT_EQ(fit->c, camera);
    EXPECT_NEAR(camera->OrthographicSize(), GetParam().orthoSize, 1e-3);
}

// Aspects are rounded to two decimals first: 540x960 is 0.5625, which reads as exactly 0.56.
INSTANTIATE_TEST_SUITE_P(
    Phones, CalibrationTest,
    ::testing::Values(
        Screen{"Design540x960", {540, 960}, kLaidOutMatch, 0.0f, false, 8.0f},
        Screen{"Exactly056", {560, 1000}, kLaidOutMatch, 0.0f, false, 8.0f * 1.00446f},
        Screen{"Tall1080x2340", {1080, 2340}, 0.0f, (1.0f - 0.46f) * 150.0f, false, 9.75f},
        Screen{"VeryTall720x1920", {720, 1920}, 0.0f, (1.0f - 0.38f) * 150.0f, true, 12.0f},
        Screen{"Tablet1536x2048", {1536, 2048}, 1.0f, 0.0f, false, 8.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// The arguments are screen width and height, then design width and height. At equal widths the
// factor is the ratio of heights, 2340 / 1920 = 1.21875. A zero screen width or design height
// would mean dividing by zero, and gives a neutral 1 instead.
TEST(ResponsiveViewFactor, IsTheDesignAspectOverTheScreenAspect) {
    EXPECT_FLOAT_EQ(ResponsiveView::Factor(1080, 1920, 1080, 1920), 1.0f);
    EXPECT_FLOAT_EQ(ResponsiveView::Factor(1080, 2340, 1080, 1920), 2340.0f / 1920.0f);
    EXPECT_FLOAT_EQ(ResponsiveView::Factor(0, 1920, 1080, 1920), 1.0f);
    EXPECT_FLOAT_EQ(ResponsiveView::Factor(1080, 1920, 1080, 0), 1.0f);
}

}  // namespace
