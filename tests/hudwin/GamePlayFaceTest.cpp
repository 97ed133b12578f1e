// The play screen's booster faces (count badge or video icon, on the main buttons and their
// help-panel twins) and the help panel's "don't show again".

#include "core/LocalStorage.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/levelflow/LevelFlowScene.h"
#include "ui/GamePlay.h"

// Runs in the real scene on a plain level, so the faces and the panel are those that the play
// screen sets up itself.
class GamePlayFaceTest : public LevelFlowTest {
protected:
    // The base set-up comes first, and the level is put in place before the scene starts.
    void SetUp() override {
        LevelFlowTest::SetUp();
        UseLevel(5, "Plain");
        StartOnMainMenu();
    }
};

TEST_F(GamePlayFaceTest, BoosterFacesFollowTheCounts) {
    // One booster button: the video icon and the count badge are alternatives, and exactly one of
    // them is active.
    struct Face {
        engine::GameObject *video, *number;
        engine::Text* text;
    };
    struct Case {
        int count;
        bool isBadge;
        const char* text;
    };
    // Zero shows the video icon, and the text is then not checked. From 1 on the badge shows the
    // count after an x, so 12 gives x12.
    for (const Case c : {Case{0, false, ""}, Case{1, true, "x1"}, Case{12, true, "x12"}}) {
        SCOPED_TRACE(c.count);
        // The counts are stored before the level is opened, so the faces are checked as they stand
        // once the play screen is up.
        LocalStorage::SetNumberOfPower(c.count);
        LocalStorage::SetNumberOfMagnet(c.count);
        LocalStorage::SetNumberOfHint(c.count);
        PlayLevel(5);
        GamePlay& s = Screen();
        for (const Face& face :
             {Face{s.powerVideo, s.powerNumber, s.powerNumberText},
              Face{s.powerVideoSuggest, s.powerNumberSuggest, s.powerNumberTextSuggest},
              Face{s.magnetVideo, s.magnetNumber, s.magnetNumberText},
              Face{s.magnetVideoSuggest, s.magnetNumberSuggest, s.magnetNumberTextSuggest}}) {
            SCOPED_TRACE(face.video->Path());
            EXPECT_EQ(face.number->ActiveSelf(), c.isBadge);
            EXPECT_EQ(face.video->ActiveSelf(), !c.isBadge);
            if (c.isBadge) {
                EXPECT_EQ(face.text->GetText(), c.text);
            }
        }
        // Hint and skip are free whatever the counts.
        for (engine::GameObject* free : {s.hintVideo, s.hintNumber, s.hintVideoSuggest,
                                         s.hintNumberSuggest, s.skipVideo, s.skipVideoSuggest})
            EXPECT_FALSE(free->ActiveSelf()) << free->Path();
    }
}

TEST_F(GamePlayFaceTest, DontShowAgainHidesThePanelAndResetsTheLoseCount) {
    PlayLevel(5);
    // A count other than 0 is needed here, or the reset checked below would prove nothing.
    LocalStorage::SetCurrentLevelCountLose(3);
    Screen().ShowSuggestHelp();
    // Lets the panel finish opening, so that hiding it is tested from the fully shown state.
    Run(0.6f);
    EXPECT_FALSE(LocalStorage::DontShowSuggestAgain());
    Screen().DontShowSuggestHelpAgain();
    EXPECT_TRUE(LocalStorage::DontShowSuggestAgain());
    // The choice and the reset take effect in the call itself, before any frame runs. Only the
    // hiding of the panel needs time.
    EXPECT_EQ(LocalStorage::CurrentLevelCountLose(), 0);
    Run(0.3f);
    EXPECT_FALSE(Screen().suggestHelp->ActiveSelf());
    EXPECT_FALSE(Screen().isShowingSuggestHelp);
}
