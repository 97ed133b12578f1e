// The fly-item offer through the play screen's button: the free first choice with its hands and
// 5 s close delay, the video for later choices, the item in the ragdoll's hand (and back after a
// loss), a breaking trap knocking it loose, and templates that cannot be held.

#include <algorithm>

#include "core/LocalStorage.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "gameplay/FlyItemFlight.h"
#include "gameplay/GameController.h"
#include "gameplay/Level.h"
#include "gameplay/Stickman.h"
#include "services/Bridge.h"
#include "tests/levelflow/LevelFlowScene.h"
#include "ui/FlyItem.h"
#include "ui/FlyItemPopup.h"
#include "ui/GamePlay.h"
#include "ui/SkeletonGraphic.h"
#include "ui/UIController.h"

class FlyItemPopupTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        UseLevel(5, "FlyItem");
        StartOnMainMenu();
        PlayLevel(5);
    }

    FlyItemPopup& Popup() const { return *UI().Find<FlyItemPopup>("FlyItemPopup"); }
    Stickman& Man() const { return *CurrentLevel().stickman; }
    float CloseScale() const { return Popup().btnClose->GetTransform().LocalScale().x; }
    bool IsOpen() const { return Popup().isActive && !Popup().isClosing; }
    bool IsHandShown(int hand) const {
        return Popup().handTutorial[static_cast<size_t>(hand)]->GetGameObject().ActiveSelf();
    }

    // The item in the ragdoll's hand, or null.
    FlyItem* Held() const {
        if (!Man().hasFlyItem) return nullptr;
        return Man().itemFlyRoot->GetGameObject().GetComponentInChildren<FlyItem>();
    }
    int UseEvents() const {
        const auto events = AnalyticsEvents();
        return static_cast<int>(std::count(events.begin(), events.end(), "Use_Fly_Item"));
    }

    // The player's way: the play screen's button, then (once it has scaled in) an item.
    void OpenOffer() {
        Tap("GamePlay/btnFlyItem");
        Run(0.1f);  // the button's press animation
    }
    void Choose(int slot) {
        Run(0.6f);
        Tap("FlyItemPopup/btnItem" + std::to_string(slot));
        Run(0.15f);
    }
};

TEST_F(FlyItemPopupTest, FirstOpeningIsFreeWithHandsAndLaterOnesAskAVideo) {
    OpenOffer();
    ASSERT_TRUE(IsOpen());
    EXPECT_TRUE(Popup().isFirstOpen);
    EXPECT_FALSE(LocalStorage::IsFirstOpenFlyItemPopup());  // used up on opening
    for (engine::GameObject* video : Popup().flyItemIconAds)
        EXPECT_FALSE(video->ActiveSelf());

    // Scaled in at 0.5 s; the hands take turns, 0.25 s apart, 1.6 s each.
    Run(0.5f + 0.25f + 0.3f);
    EXPECT_TRUE(IsHandShown(0));
    EXPECT_FALSE(IsHandShown(1));
    Run(1.6f + 0.25f);
    EXPECT_FALSE(IsHandShown(0));
    EXPECT_TRUE(IsHandShown(1));
    Run(5.0f - 0.25f - 0.3f - 1.6f - 0.25f - 0.1f);
    EXPECT_EQ(CloseScale(), 0.0f);  // 5 s after scaling in, not sooner
    Run(0.4f);
    EXPECT_EQ(CloseScale(), 1.0f);

    // Closed without a choice: the hands finish their round and stay hidden.
    Tap("FlyItemPopup/btnClose");
    Run(4.0f);
    EXPECT_FALSE(Popup().isActive);
    EXPECT_FALSE(IsHandShown(0));
    EXPECT_FALSE(IsHandShown(1));
    EXPECT_FALSE(Man().hasFlyItem);

    OpenOffer();
    EXPECT_FALSE(Popup().isFirstOpen);
    for (engine::GameObject* video : Popup().flyItemIconAds)
        EXPECT_TRUE(video->ActiveSelf());
    Run(0.5f + 1.9f);
    EXPECT_EQ(CloseScale(), 0.0f);
    Run(0.4f);
    EXPECT_EQ(CloseScale(), 1.0f);
    EXPECT_FALSE(IsHandShown(0));
    EXPECT_FALSE(IsHandShown(1));
}

TEST_F(FlyItemPopupTest, AChoiceGoesIntoTheRagdollsHand) {
    OpenOffer();
    Choose(1);
    ASSERT_NE(Held(), nullptr);
    EXPECT_EQ(Held()->GetGameObject().Name(), "Umbrella");
    EXPECT_TRUE(Man().itemFlyRoot->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Man().rightArm->UseLimits());  // the arm swings freely under the item
    EXPECT_TRUE(Level::IsUsedItemFly());
    EXPECT_EQ(UseEvents(), 1);
    EXPECT_TRUE(Popup().isClosing);
    EXPECT_FALSE(IsShown("GamePlay/btnFlyItem"));  // one item an attempt
}

TEST_F(FlyItemPopupTest, AVideoThatDoesNotPayAttachesNothing) {
    LocalStorage::SetIsFirstOpenFlyItemPopup(false);
    Bridge::Instance()->isLocalRewardGrantedAtOnce = false;
    OpenOffer();
    Choose(0);
    Run(1.0f);
    EXPECT_EQ(Held(), nullptr);
    EXPECT_FALSE(Level::IsUsedItemFly());
    EXPECT_EQ(UseEvents(), 0);
    EXPECT_TRUE(IsOpen());

    Bridge::Instance()->isLocalRewardGrantedAtOnce = true;
    Tap("FlyItemPopup/btnItem0");
    Run(0.3f);
    ASSERT_NE(Held(), nullptr);
    EXPECT_EQ(Held()->GetGameObject().Name(), "Balloon");
}

TEST_F(FlyItemPopupTest, AfterALossTheSameItemIsBackInHandWithoutTheOffer) {
    OpenOffer();
    Choose(2);
    ASSERT_NE(Held(), nullptr);
    Controller().DOLose();
    Run(3.0f);  // the loss, the fade, the reload
    ASSERT_FALSE(CurrentLevel().isLose);
    Run(0.15f);  // given back 0.1 s into the new attempt
    ASSERT_NE(Held(), nullptr);
    EXPECT_EQ(Held()->GetGameObject().Name(), "Jetpack");
    EXPECT_FALSE(Popup().isActive);
    EXPECT_EQ(UseEvents(), 1);
    EXPECT_FALSE(IsShown("GamePlay/btnFlyItem"));
}

TEST_F(FlyItemPopupTest, ABreakingTrapKnocksTheItemLoose) {
    OpenOffer();
    Choose(0);
    ASSERT_NE(Held(), nullptr);
    Run(0.1f);
    auto* flight = Held()->GetGameObject().GetComponent<FlyItemFlight>();
    ASSERT_NE(flight, nullptr);
    engine::GameObject* thorns = scene->CreateObject("Thorns");
    thorns->SetTag("TrapBreak");
    // Right where the balloon's picture is.
    const engine::Vec3 at = Held()->GetGameObject().Children().front()->GetTransform().Position();
    thorns->GetTransform().SetPosition(at);
    thorns->AddComponent<engine::BoxCollider2D>(engine::BoxCollider2DDef{.size = {0.6f, 0.6f}});
    Run(0.2f);
    EXPECT_TRUE(flight->isLoose);
    EXPECT_FALSE(Man().hasFlyItem);
    EXPECT_FALSE(
        Man().itemFlyRoot->GetGameObject().GetComponent<engine::HingeJoint2D>()->IsEnabled());
}

TEST_F(FlyItemPopupTest, ATemplateThatCannotBeHeldIsLoggedAndNothingIsUsed) {
    for (const char* bad : {"FlyItems/NoSuchItem", "Test/FlyItems/NoCollider"}) {
        SCOPED_TRACE(bad);
        PlayLevel(5);
        Popup().flyItems[0] = engine::AssetPath{bad};
        engine::LogCapture log;
        OpenOffer();
        Choose(0);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "nothing is used"));
        EXPECT_FALSE(Man().hasFlyItem);
        EXPECT_FALSE(Level::IsUsedItemFly());
        EXPECT_EQ(UseEvents(), 0);
        EXPECT_TRUE(IsOpen());
        Popup().OnClose();
        Run(0.5f);
    }
}

class FlyItemButtonTest : public LevelFlowTest {};

TEST_F(FlyItemButtonTest, ShowsOnlyWhereTheLevelOffersItAndNeverOnTheTutorial) {
    struct Case {
        int level;
        const char* fixture;
        bool isShown;
    };
    const Case cases[] = {{5, "FlyItem", true}, {6, "Plain", false}, {2, "FlyItem", false}};
    for (const Case& c : cases)
        UseLevel(c.level, c.fixture);
    StartOnMainMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        PlayLevel(c.level);
        Frame();
        EXPECT_EQ(IsShown("GamePlay/btnFlyItem"), c.isShown);
    }
}
