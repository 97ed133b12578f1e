// The hard-level suggestion: it opens 0.5 s after a hard level loads (not on the reload after a
// loss), animates its title, shows Continue 2 s after it has scaled in, and each booster button
// does what the play screen's own button does, greying itself out once used.

#include <algorithm>

#include "core/LocalStorage.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "gameplay/GameController.h"
#include "gameplay/Level.h"
#include "services/Bridge.h"
#include "tests/levelflow/LevelFlowScene.h"
#include "ui/SkeletonGraphic.h"
#include "ui/SuggestionPopup.h"
#include "ui/UIController.h"

class SuggestionPopupTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        UseLevel(16, "HardFull");
        UseLevel(17, "Full");
        StartOnMainMenu();
    }

    SuggestionPopup& Popup() const { return *UI().Find<SuggestionPopup>("SuggestionPopup"); }
    bool IsOpen() const { return Popup().isActive && !Popup().isClosing; }
    std::string Title() const {
        auto entry = Popup().titleAnim->AnimationState().GetCurrent(0);
        return entry ? entry->AnimationName() : "";
    }
    bool IsUsable(engine::GameObject* button) const {
        return button->GetComponent<engine::Button>()->IsInteractable();
    }
    int Events(const std::string& name) const {
        const auto events = AnalyticsEvents();
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }
    // Level 16 with the popup scaled in and Continue shown.
    void OpenOnHardLevel() {
        PlayLevel(16);
        Run(3.4f);
        ASSERT_TRUE(IsOpen());
    }
};

TEST_F(SuggestionPopupTest, OpensHalfASecondIntoAHardLevelButNotOnItsReloadAfterALoss) {
    PlayLevel(16);
    Run(0.4f);
    EXPECT_FALSE(Popup().isActive);
    Run(0.2f);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(Events("Hard_Level_Popup_Show"), 1);
    EXPECT_EQ(Title(), "empty");
    Run(0.5f);  // scaled in: the title begins, then idles
    EXPECT_EQ(Title(), "begin");
    Run(1.0f);
    EXPECT_EQ(Title(), "idle");
    Run(0.8f);
    EXPECT_EQ(Popup().btnClose->GetTransform().LocalScale().x, 0.0f);  // 2 s after scaling in
    Run(0.4f);
    EXPECT_EQ(Popup().btnClose->GetTransform().LocalScale().x, 1.0f);

    Tap("SuggestionPopup/btnClose");
    Run(0.5f);
    EXPECT_FALSE(Popup().isActive);
    EXPECT_EQ(Title(), "<empty>");

    Controller().DOLose();
    Run(4.0f);
    ASSERT_TRUE(Controller().isReplayLevelOnLose);
    EXPECT_FALSE(Popup().isActive);
    EXPECT_EQ(Events("Hard_Level_Popup_Show"), 1);

    PlayLevel(17);  // not hard
    Run(1.0f);
    EXPECT_FALSE(Popup().isActive);
}

// Power and magnet spend a count when there is one and ask a video when there is none, like the
// play screen's buttons; hint is free. Each stays open and greys its button out.
TEST_F(SuggestionPopupTest, BoostersDoWhatThePlayScreenDoesAndGreyOut) {
    struct Case {
        const char* button;
        const char* event;
        int count;       // power and magnet counts before the press
        int countAfter;  // -1: not a counted booster
        bool (*isUsed)();
    };
    const Case cases[] = {
        {"btnPower", "Hard_Level_Popup_Use_Power", 2, 1, &Level::IsUsedPower},
        {"btnPower", "Hard_Level_Popup_Use_Power", 0, 0, &Level::IsUsedPower},
        {"btnMagnet", "Hard_Level_Popup_Use_Magnet", 2, 1, &Level::IsUsedMagnet},
        {"btnMagnet", "Hard_Level_Popup_Use_Magnet", 0, 0, &Level::IsUsedMagnet},
        {"btnHint", "Hard_Level_Popup_Use_Hint", 0, -1, &Level::IsUsedHint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " with " + std::to_string(c.count));
        Level::ClearUsedBoosters();
        LocalStorage::SetNumberOfPower(c.count);
        LocalStorage::SetNumberOfMagnet(c.count);
        const int before = Events(c.event);
        OpenOnHardLevel();
        engine::GameObject* button = Find(std::string("SuggestionPopup/") + c.button);
        ASSERT_TRUE(IsUsable(button));
        Tap(std::string("SuggestionPopup/") + c.button);
        Run(0.3f);
        EXPECT_TRUE(c.isUsed());
        if (c.countAfter >= 0) {
            const bool isPower = std::string(c.button) == "btnPower";
            EXPECT_EQ(isPower ? LocalStorage::NumberOfPower() : LocalStorage::NumberOfMagnet(),
                      c.countAfter);
        }
        EXPECT_EQ(Events(c.event), before + 1);
        EXPECT_TRUE(IsOpen());
        EXPECT_FALSE(IsUsable(button));
        Popup().OnClose();
        Run(0.3f);
        EXPECT_TRUE(IsUsable(button));  // closing makes every button usable again
    }
}

TEST_F(SuggestionPopupTest, AVideoThatDoesNotPayStillSendsTheEventAndChangesNothing) {
    LocalStorage::SetNumberOfPower(0);
    Bridge::Instance()->isLocalRewardGrantedAtOnce = false;
    OpenOnHardLevel();
    Tap("SuggestionPopup/btnPower");
    Run(0.5f);
    EXPECT_FALSE(Level::IsUsedPower());
    EXPECT_EQ(Events("Hard_Level_Popup_Use_Power"), 1);
    EXPECT_TRUE(IsUsable(Popup().btnPower));
    EXPECT_TRUE(IsOpen());
}

TEST_F(SuggestionPopupTest, SkipSkipsTheLevelAndCloses) {
    LocalStorage::SetCurrentLevelID(16);
    OpenOnHardLevel();
    Tap("SuggestionPopup/btnSkip");
    Run(0.3f);
    EXPECT_TRUE(Popup().isClosing);
    EXPECT_EQ(Events("Hard_Level_Popup_Use_Skip"), 1);
    EXPECT_EQ(LocalStorage::CurrentLevelID(), 17);
}

TEST_F(SuggestionPopupTest, ALevelWithoutTrapsOrItemsGreysPowerAndMagnetOut) {
    UseLevel(18, "Hard");
    PlayLevel(18);
    Run(1.2f);
    ASSERT_TRUE(IsOpen());
    EXPECT_FALSE(IsUsable(Popup().btnPower));
    EXPECT_FALSE(IsUsable(Popup().btnMagnet));
    EXPECT_TRUE(IsUsable(Popup().btnHint));
    EXPECT_FALSE(Popup().iconAdPower->ActiveSelf());
}
