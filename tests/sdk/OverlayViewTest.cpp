/*
 * Plays a rewarded ad on the local network and drives its overlay through real taps. SetUp brings
 * the network to a loaded ad; ShowAd starts it, and the overlay's buttons are found by name path
 * and pressed through the pointer. Each scene tick moves the ad and the UI forward, so every
 * helper runs frames before a test looks at the outcome. The show's callback fills result, which
 * stays empty while the ad is up.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/input/PointerState.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "sdk/IRewardedAdNetwork.h"
#include "sdk/RewardedAdOverlay.h"
#include "sdk/RewardedAdOverlayView.h"
#include "tests/sdk/SdkTestSupport.h"

using sdk::AdShowResult;

namespace {

class OverlayViewTest : public sdktest::ServicesFixture {
protected:
    void SetUp() override {
        ui = scene.AddSystem(std::make_unique<engine::UISystem>(scene, engine::Vec2{540, 960}));
        ui->SetPointer(&pointer);
        // The settings must be in place before Install builds the services. Zero init and load
        // times make each step finish within one frame, while the ad runs 4 s and may be closed
        // after 2 s.
        settings.rewardedNetworks = {
            {"max", {.initSeconds = 0, .loadSeconds = 0, .adSeconds = 4, .closeAfterSeconds = 2}}};
        network = Install().RewardedNetwork("max");
        network->SetEvents({.onClicked = [this](const sdk::AdInfo&) { ++clicks; }});
        view = scene.CreateObject("Services")->AddComponent<sdk::RewardedAdOverlayView>();
        // Initialization gets its frame before the load is asked for, and the load gets its own
        // before any test shows the ad.
        network->Initialize("k", {});
        Frames(1);
        network->LoadRewardedAd("");
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            pointer.BeginFrame();
            scene.Tick(sdktest::Frame);
        }
    }
    // Press and release fall in separate frames, each opened by BeginFrame, so the UI can see the
    // pointer go down and then come up.
    void Tap(engine::Vec2 at) {
        pointer.BeginFrame();
        pointer.Press(at);
        scene.Tick(sdktest::Frame);
        pointer.BeginFrame();
        pointer.Release(at);
        scene.Tick(sdktest::Frame);
    }
    void TapObject(const char* namePath) {
        std::optional<engine::Vec2> at = ui->ScreenPositionOf(namePath);
        // A failed ASSERT leaves only this helper; the calling test carries on without the tap.
        ASSERT_TRUE(at) << namePath << " is not on screen";
        Tap(*at);
    }
    void ShowAd() {
        network->ShowRewardedAd("", [this](AdShowResult r) { result = r; });
        Frames(3);
    }
    bool IsShown(const char* namePath) { return ui->ScreenPositionOf(namePath).has_value(); }
    // Does not check for null: the overlay must be built, with a Countdown object that has a Text.
    std::string Countdown() {
        return scene.FindByNamePath("RewardedAdOverlay/Countdown")
            ->GetComponent<engine::Text>()
            ->GetText();
    }

    engine::PointerState pointer;
    // These three pointers are borrowed: the scene and the services own what they point to.
    engine::UISystem* ui = nullptr;
    sdk::IRewardedAdNetwork* network = nullptr;
    sdk::RewardedAdOverlayView* view = nullptr;
    std::optional<AdShowResult> result;
    int clicks = 0;
};

TEST_F(OverlayViewTest, HiddenWhileNoAdIsUp) {
    ASSERT_NE(view->Root(), nullptr);
    EXPECT_FALSE(view->Root()->ActiveInHierarchy());
    EXPECT_FALSE(ui->IsOverUI({270, 480}));
}

TEST_F(OverlayViewTest, CoversTheGameAndCountsDown) {
    ShowAd();
    EXPECT_TRUE(view->Root()->ActiveInHierarchy());
    EXPECT_TRUE(ui->IsOverUI({5, 5})) << "the backdrop takes taps meant for the game";
    EXPECT_FALSE(IsShown("RewardedAdOverlay/btnCloseAd"));
    // A few frames have already passed, so the seconds left are shown rounded up: just under 4
    // still reads 4.
    EXPECT_EQ(Countdown(), "Reward in 4");
    TapObject("RewardedAdOverlay/btnAdVideo");
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(OverlayViewTest, CloseButtonShowsWhenItMayBeUsedAndEndsTheAd) {
    ShowAd();
    // At 60 frames a second this is the 2 s of closeAfterSeconds, on top of the frames run by
    // ShowAd.
    Frames(120);
    ASSERT_TRUE(IsShown("RewardedAdOverlay/btnCloseAd"));
    TapObject("RewardedAdOverlay/btnCloseAd");
    Frames(2);
    EXPECT_EQ(result, AdShowResult::ClosedEarly);
    EXPECT_FALSE(view->Root()->ActiveInHierarchy());
}

TEST_F(OverlayViewTest, WatchedToTheEndTheCloseButtonCollectsTheReward) {
    ShowAd();
    Frames(4 * 60);
    EXPECT_EQ(Countdown(), "Reward earned!");
    // Running out of time earns the reward but does not end the show; the result comes only when
    // the close button is tapped.
    EXPECT_FALSE(result);
    TapObject("RewardedAdOverlay/btnCloseAd");
    Frames(2);
    EXPECT_EQ(result, AdShowResult::Rewarded);
}

}  // namespace
