// A rewarded button's faces follow whether a video is ready, over the Services hub of fakes.

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "services/Bridge.h"
#include "services/RegisterServices.h"
#include "tests/services/ServicesScene.h"
#include "ui/ButtonRewarded.h"

// Checks that a rewarded button swaps its ready and loading objects as the ad networks gain and
// lose a video. SetUp builds the services, leaves three networks without a video and wires both
// faces before the first frame. Each test then flips a fake network's flag, runs a frame or a
// press, and reads which face is active.
class ButtonRewardedTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        scene->CreateObject("Bridge")->AddComponent<Bridge>();
        AddAdsManager(*scene);
        for (const char* key : {"max", "ironSource", "backup"})
            Network(key).SetReady(false);
        engine::GameObject* object = scene->CreateObject("btnVideo");
        object->AddComponent<engine::Button>();
        ready = scene->CreateObject("AdReady", object);
        loading = scene->CreateObject("AdLoading", object);
        rewarded = object->AddComponent<ButtonRewarded>();
        rewarded->availableObject = ready;
        rewarded->unavailableObject = loading;
        Frame();
    }

    engine::GameObject* ready = nullptr;
    engine::GameObject* loading = nullptr;
    ButtonRewarded* rewarded = nullptr;
};

TEST_F(ButtonRewardedTest, ShowsLoadingUntilAVideoLoadsThenSwitchesWithoutAPress) {
    EXPECT_FALSE(ready->ActiveSelf());
    EXPECT_TRUE(loading->ActiveSelf());
    Frame();
    EXPECT_TRUE(loading->ActiveSelf());
    // One network with a video is enough; "max" and "backup" still have none.
    Network("ironSource").SetReady(true);
    Frame();
    EXPECT_TRUE(ready->ActiveSelf());
    EXPECT_FALSE(loading->ActiveSelf());
}

TEST_F(ButtonRewardedTest, PressChecksAgainForTheNextVideo) {
    Network("max").SetReady(true);
    Frame();
    ASSERT_TRUE(ready->ActiveSelf());
    Network("max").SetReady(false);
    // No frame runs between the lost video and the checks below, so the switch back to loading has
    // to come from OnClick itself.
    rewarded->OnClick();
    EXPECT_TRUE(loading->ActiveSelf());
    EXPECT_FALSE(ready->ActiveSelf());
    Network("max").SetReady(true);
    Frame();
    EXPECT_TRUE(ready->ActiveSelf());
}

TEST_F(ButtonRewardedTest, BackupNetworkAloneDoesNotCountAsReady) {
    Network("backup").SetReady(true);
    Frame();
    EXPECT_TRUE(loading->ActiveSelf());
}
