// The popup base, the fade curtain and the toggle on the virtual clock, in a bare scene.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "ui/BasePopup.h"
#include "ui/LoadingPopup.h"
#include "ui/UIController.h"
#include "ui/UIToggle.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class BareScene : public ::testing::Test {
protected:
    BareScene() { engine::TweenManager::Of(scene); }
    // The derived fixture's members are already destroyed when this body runs, but the scene is
    // still whole and can shut down in order.
    ~BareScene() override { scene.Quit(); }

    // Runs frames until `seconds` of game time have passed since the clock's start.
    void RunTo(double seconds) {
        // The half frame of slack makes the loop stop at the frame nearest the target, so rounding
        // in the summed time cannot add an extra one. A target of 0.47 is 28.2 frames and stops
        // after 28, at about 0.467.
        while (scene.GetClock().Time() + kFrame / 2 < seconds)
            scene.Tick(kFrame);
    }
    double Now() { return scene.GetClock().Time(); }

    engine::Scene scene;
};

// --- Popup open and close ---

class PopupTest : public BareScene {
protected:
    // An alpha other than 1 lets the tests tell a fade to the background's own colour from a fade
    // to fully opaque.
    static constexpr engine::Color kDim{0.1f, 0.1f, 0.2f, 0.6f};

    // Wired while off, as a layout is, so the popup wakes with its background in place.
    void SetUp() override {
        engine::GameObject* root = scene.CreateObject("TestPopup");
        root->SetActive(false);
        popup = root->AddComponent<BasePopup>();
        body = scene.CreateObject("Container", root);
        dim = scene.CreateObject("Background", root);
        popup->background = dim->AddComponent<engine::Image>(engine::ImageDef{.color = kDim});
        popup->container = body;
        // Both parts start switched off, so finding them on later proves that opening did it.
        body->SetActive(false);
        dim->SetActive(false);
        root->SetActive(true);
        scene.Tick(kFrame);
    }
    float DimAlpha() const { return popup->background->GetColor().a; }
    float BodyScale() const { return body->GetTransform().LocalScale().x; }

    BasePopup* popup = nullptr;
    engine::GameObject* body = nullptr;
    engine::GameObject* dim = nullptr;
    std::vector<std::string> calls;
};

TEST_F(PopupTest, OpenScalesTheBodyInAndFadesTheBackgroundOverHalfASecond) {
    const double start = Now();
    // A negative time means "not called yet"; the checks below rely on it to show that the
    // callback has not come early.
    double shownAt = -1;
    int updates = 0;
    popup->OnOpen([&] { shownAt = Now() - start; }, [&] { ++updates; });
    EXPECT_TRUE(popup->isActive);
    EXPECT_TRUE(body->ActiveSelf());
    EXPECT_TRUE(dim->ActiveSelf());
    // No frame has run since OnOpen, so these starting values must be set by the call itself.
    // Otherwise the popup could flash at full size for one frame.
    EXPECT_EQ(BodyScale(), 0.0f);
    EXPECT_EQ(popup->background->GetColor(), kDim.WithAlpha(0.0f));
    RunTo(start + 0.25);
    // Out-expo at half time gives 1 - 2^-5, about 0.97, where a linear scale would give 0.5.
    EXPECT_GT(BodyScale(), 0.9f);  // out-expo: most of the way at half time
    EXPECT_LT(BodyScale(), 1.0f);
    EXPECT_LT(shownAt, 0.0);
    RunTo(start + 0.55);
    EXPECT_NEAR(shownAt, 0.5, 2 * kFrame);
    EXPECT_EQ(BodyScale(), 1.0f);
    EXPECT_EQ(DimAlpha(), kDim.a);
    // Half a second is about 30 frames, so more than 20 calls means the callback runs along with
    // the scaling and not just at its ends.
    EXPECT_GT(updates, 20);
}

TEST_F(PopupTest, WithoutScalingShowCompleteThenUpdateRunOnceAtOnceAndTheBackgroundStillFades) {
    popup->ScaleContainer = false;
    const double start = Now();
    popup->OnOpen([&] { calls.push_back("showComplete"); }, [&] { calls.push_back("onUpdate"); });
    // Checked before any tick: both callbacks have to run inside OnOpen, in this order. The count
    // at the end of the test shows that the background's fade does not call them again.
    EXPECT_EQ(calls, (std::vector<std::string>{"showComplete", "onUpdate"}));
    EXPECT_EQ(BodyScale(), 1.0f);
    RunTo(start + 0.25);
    EXPECT_GT(DimAlpha(), 0.0f);
    EXPECT_LT(DimAlpha(), kDim.a);
    RunTo(start + 0.55);
    EXPECT_EQ(DimAlpha(), kDim.a);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(PopupTest, CloseRunsNextActionAtAnEighthWhileTheBackgroundFadesUntilAQuarter) {
    popup->OnOpen();
    RunTo(Now() + 0.6);
    const double start = Now();
    double nextAt = -1;
    bool wasActiveAtNext = false;
    popup->OnClose([&] {
        nextAt = Now() - start;
        wasActiveAtNext = popup->isActive;
    });
    RunTo(start + 0.1);
    EXPECT_TRUE(body->ActiveSelf());
    EXPECT_EQ(BodyScale(), 1.0f);  // no closing scale
    RunTo(start + 0.15);
    EXPECT_NEAR(nextAt, 0.125, 2 * kFrame);
    EXPECT_TRUE(wasActiveAtNext);
    EXPECT_FALSE(body->ActiveSelf());
    EXPECT_EQ(BodyScale(), 0.0f);
    EXPECT_TRUE(dim->ActiveSelf());
    EXPECT_GT(DimAlpha(), 0.0f);
    RunTo(start + 0.22);
    EXPECT_TRUE(popup->isActive);
    RunTo(start + 0.28);
    EXPECT_FALSE(popup->isActive);
    EXPECT_FALSE(dim->ActiveSelf());
}

// Reopens at 0.05 seconds, before either mark of the close. The following 0.6 seconds run past
// both, so a closing step left alive would switch something off and be caught.
TEST_F(PopupTest, OpeningAgainDuringACloseKeepsItOpen) {
    popup->OnOpen();
    RunTo(Now() + 0.6);
    popup->OnClose();
    RunTo(Now() + 0.05);
    popup->OnOpen();
    RunTo(Now() + 0.6);
    EXPECT_TRUE(popup->isActive);
    EXPECT_TRUE(body->ActiveSelf());
    EXPECT_TRUE(dim->ActiveSelf());
    EXPECT_EQ(BodyScale(), 1.0f);
    EXPECT_EQ(DimAlpha(), kDim.a);
}

// Opening is not ignored when the popup is already open: the scale drops to 0 within the call and
// grows again.
TEST_F(PopupTest, OpeningAnOpenPopupRestartsItsScaleIn) {
    popup->OnOpen();
    RunTo(Now() + 0.6);
    popup->OnOpen();
    EXPECT_EQ(BodyScale(), 0.0f);
    RunTo(Now() + 0.6);
    EXPECT_EQ(BodyScale(), 1.0f);
}

TEST_F(PopupTest, AWokenPopupIsListedUntilDestroyed) {
    auto listed = [this] {
        const auto& all = BasePopup::All();
        return std::find(all.begin(), all.end(), popup) != all.end();
    };
    EXPECT_TRUE(listed());
    scene.Destroy(&popup->GetGameObject());
    // Gives the destruction a frame to take effect. After it `popup` dangles, and the search only
    // compares its address.
    scene.Tick(kFrame);
    EXPECT_FALSE(listed());
}

// --- Fade curtain ---

class FadeTest : public BareScene {
protected:
    void SetUp() override {
        engine::GameObject* root = scene.CreateObject("UI");
        ui = root->AddComponent<UIController>();
        engine::GameObject* fade = scene.CreateObject("FadeScreen", root);
        // The image starts opaque and switched off, so an alpha of 0 right after the fade starts
        // must come from StartFadeScreen.
        ui->fadeScreenImage = fade->AddComponent<engine::Image>(
            engine::ImageDef{.color = engine::Color{0.1f, 0.1f, 0.2f, 1.0f}});
        fade->SetActive(false);
        scene.Tick(kFrame);
    }
    bool IsCurtainOn() const { return ui->fadeScreenImage->GetGameObject().ActiveSelf(); }
    float Alpha() const { return ui->fadeScreenImage->GetColor().a; }

    UIController* ui = nullptr;
};

// Fading in and fading out take 0.45 seconds each. The swap falls between them, and the curtain
// goes off at 0.9, with checks just before and just after each mark.
TEST_F(FadeTest, CurtainFadesInSwapsWhenOpaqueThenFadesOutAndGoesOff) {
    const double start = Now();
    double swappedAt = -1;
    float alphaAtSwap = 0;
    ui->StartFadeScreen([&] {
        swappedAt = Now() - start;
        // Read inside the callback, because by the next check the fade-out has begun and the alpha
        // is below 1 again.
        alphaAtSwap = Alpha();
    });
    EXPECT_TRUE(IsCurtainOn());
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(ui->fadeScreenImage->GetColor().r, 0.1f);  // the colour is kept
    RunTo(start + 0.4);
    EXPECT_LT(swappedAt, 0.0);
    RunTo(start + 0.47);
    EXPECT_NEAR(swappedAt, 0.45, 2 * kFrame);
    EXPECT_EQ(alphaAtSwap, 1.0f);
    RunTo(start + 0.85);
    EXPECT_TRUE(IsCurtainOn());
    RunTo(start + 0.92);
    EXPECT_FALSE(IsCurtainOn());
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(ui->isFading);
}

TEST_F(FadeTest, AnEmptyCallbackJustFadesInAndOut) {
    const double start = Now();
    ui->StartFadeScreen(nullptr);
    RunTo(start + 0.47);
    EXPECT_GT(Alpha(), 0.8f);  // just past opaque
    RunTo(start + 0.85);
    EXPECT_TRUE(IsCurtainOn());
    RunTo(start + 0.92);
    EXPECT_FALSE(IsCurtainOn());
}

// The first curtain would go off at 0.9. The second starts at 0.7, so it swaps at 1.15 and goes
// off at 1.6. The stops at 0.92, 1.2 and 1.7 each follow one of these moments.
TEST_F(FadeTest, ASecondFadeDuringTheFadeOutIsNotCutShort) {
    const double start = Now();
    ui->StartFadeScreen(nullptr);
    RunTo(start + 0.7);
    int swaps = 0;
    ui->StartFadeScreen([&] { ++swaps; });
    RunTo(start + 0.92);  // when the first fade-out would have switched the curtain off
    EXPECT_TRUE(IsCurtainOn());
    RunTo(start + 1.2);
    EXPECT_EQ(swaps, 1);
    RunTo(start + 1.7);
    EXPECT_FALSE(IsCurtainOn());
}

// --- Toggle ---

struct ToggleCase {
    const char* name;
    bool isOn;
};

class UIToggleTest : public BareScene, public ::testing::WithParamInterface<ToggleCase> {};

// Two objects in each set show that the whole set is switched and not just its first entry.
TEST_P(UIToggleTest, ShowsTheOnSetOrTheOffSet) {
    engine::GameObject* root = scene.CreateObject("Tab");
    auto* toggle = root->AddComponent<UIToggle>();
    toggle->_toggle = root->AddComponent<engine::Toggle>();
    for (int i = 0; i < 2; ++i) {
        toggle->_objsOn.push_back(scene.CreateObject("On", root));
        toggle->_objsOff.push_back(scene.CreateObject("Off", root));
    }
    toggle->_objsOn.push_back(nullptr);  // an empty slot in the layout is passed over
    toggle->IsOn(GetParam().isOn);
    // Setting the state through the view has to reach the engine toggle as well as the objects.
    EXPECT_EQ(toggle->Toggle()->IsOn(), GetParam().isOn);
    for (engine::GameObject* on : toggle->_objsOn) {
        if (on) {
            EXPECT_EQ(on->ActiveSelf(), GetParam().isOn);
        }
    }
    for (engine::GameObject* off : toggle->_objsOff)
        EXPECT_EQ(off->ActiveSelf(), !GetParam().isOn);
    toggle->Toggle()->SetIsOn(!GetParam().isOn);  // the owner changes it, then tells the view
    toggle->OnToggleChange();
    EXPECT_EQ(toggle->_objsOn[0]->ActiveSelf(), !GetParam().isOn);
    EXPECT_EQ(toggle->_objsOff[0]->ActiveSelf(), GetParam().isOn);
}

INSTANTIATE_TEST_SUITE_P(States, UIToggleTest,
                         ::testing::Values(ToggleCase{"On", true}, ToggleCase{"Off", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Loading overlay ---

struct LoadingCase {
    const char* name;
    const char* animationCurve;
    // Expected bar fill halfway through the run: 0.5 on a linear curve, 0.5 squared or 0.25 on
    // in-quad. An unknown name falls back to linear and logs an error.
    float fillAtHalf;
    bool isLogged;
};

class LoadingTest : public BareScene, public ::testing::WithParamInterface<LoadingCase> {};

TEST_P(LoadingTest, BarFillsAlongTheCurveThenTheOverlayFadesAfterTheCallback) {
    // Must exist before the root is switched on, since the error about the curve is expected by
    // then, before Run is called.
    engine::LogCapture log;
    engine::GameObject* root = scene.CreateObject("LoadingPopup");
    root->SetActive(false);
    auto* loading = root->AddComponent<LoadingPopup>();
    loading->container = root->AddComponent<engine::CanvasGroup>();
    loading->logo = scene.CreateObject("Logo", root);
    engine::GameObject* bar = scene.CreateObject("Bar", root);
    loading->slider = bar->AddComponent<engine::Image>(engine::ImageDef{.fillAmount = 0.0f});
    // With a one-second run, the time since the start equals the share of the run that is done, so
    // 0.5 seconds is the halfway point.
    loading->duration = 1.0f;
    loading->animationCurve = GetParam().animationCurve;
    root->SetActive(true);
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "animationCurve"), GetParam().isLogged);

    const double start = Now();
    double doneAt = -1;
    loading->Run([&] { doneAt = Now() - start; });
    RunTo(start + 0.5);
    // Both curves rise by about 0.017 per frame here, so the tolerance allows for roughly one
    // frame either way.
    EXPECT_NEAR(loading->slider->FillAmount(), GetParam().fillAtHalf, 0.03f);
    RunTo(start + 1.05);
    EXPECT_NEAR(doneAt, 1.0, 2 * kFrame);
    // At 1.05 seconds the logo is already off while the overlay is still fading; it has to be
    // switched off by 1.55.
    EXPECT_FALSE(loading->logo->ActiveSelf());
    EXPECT_TRUE(root->ActiveSelf());  // the callback does not wait for the fade
    EXPECT_GT(loading->container->GetAlpha(), 0.0f);
    RunTo(start + 1.55);
    EXPECT_FALSE(root->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Curves, LoadingTest,
                         ::testing::Values(LoadingCase{"Linear", "Linear", 0.5f, false},
                                           LoadingCase{"InQuad", "in-quad", 0.25f, false},
                                           LoadingCase{"UnknownIsLinear", "Wobbly", 0.5f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
