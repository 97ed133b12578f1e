// The win screen in the game scene: its staged buttons, its coin paths and where each button
// leads, for ordinary, bonus and last levels.

#include <nlohmann/json.hpp>

#include "engine/assets/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/GameController.h"
#include "gameplay/Level.h"
#include "services/Bridge.h"
#include "tests/hudwin/WinFixture.h"
#include "ui/BaseUI.h"
#include "ui/GamePlay.h"

namespace {

float ScaleOf(const engine::GameObject* object) {
    return object->GetTransform().LocalScale().x;
}

}  // namespace

class WinTest : public WinFixture {
protected:
    void SetUp() override {
        WinFixture::SetUp();
        // Level 6 is the one won and level 7 the one Next leads to, so both need a file.
        for (int level : {6, 7})
            UseLevel(level, "Plain");
    }
};

TEST_F(WinTest, ButtonsGrowInOneAfterAnother) {
    StartOnMainMenu();
    WinLevel(6, 6);
    // Times are in seconds from the opening of the win screen.
    struct Stage {
        engine::GameObject* button;
        float start, end;
    };
    const Stage stages[] = {{WinScreen().btnExtraCoin, 1.0f, 1.25f},
                            {WinScreen().btnNextOnReplay, 1.25f, 1.5f},
                            {WinScreen().btnNextLevel, 2.75f, 3.0f}};
    // -1 stands for not seen yet, so only the first frame past each mark is recorded.
    float grown[3] = {-1, -1, -1}, full[3] = {-1, -1, -1};
    for (const Stage& stage : stages)
        EXPECT_EQ(ScaleOf(stage.button), 0.0f);
    // WinLevel returns as soon as the screen is open, so counting from 0 here matches the stage
    // times.
    float time = 0.0f;
    for (int frame = 0; frame < 200; ++frame) {
        Frame();
        time += kFrame;
        for (int i = 0; i < 3; ++i) {
            const float scale = ScaleOf(stages[i].button);
            if (grown[i] < 0 && scale > 0.0f) grown[i] = time;
            if (full[i] < 0 && scale >= 1.0f) full[i] = time;
        }
    }
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(stages[i].button->Name());
        // A change shows only at the next frame, so a time can come out late; two and a half
        // frames allow for that.
        EXPECT_NEAR(grown[i], stages[i].start, 2.5f * kFrame);
        EXPECT_NEAR(full[i], stages[i].end, 2.5f * kFrame);
    }
    ASSERT_NE(WinScreen().canvasGroup, nullptr);
    EXPECT_FLOAT_EQ(WinScreen().canvasGroup->GetAlpha(), 1.0f);
}

TEST_F(WinTest, TheWinsCoinsAreStoredAtTheWinWithANewLevelBonus) {
    struct Case {
        int stored;
        int expectedCoins;
    };
    // Level 6 with progress at 6 is new; with progress at 9 it is a replay.
    for (const Case c : {Case{6, 50 + GameController::kNewLevelBonusCoins}, Case{9, 50}}) {
        SCOPED_TRACE(c.stored);
        // Cleared before the scene starts, so the totals below hold only what this win brings.
        LocalStorage::SetNumberOfCoin(0);
        StartOnMainMenu();
        WinLevel(6, c.stored);
        // With a bonus of 10 the new level stores 60 while the counter still shows 10. The replay
        // stores 50 and the counter shows 0.
        EXPECT_EQ(LocalStorage::NumberOfCoin(), c.expectedCoins);
        EXPECT_EQ(WinScreen().textCoinEarned->GetText(), "50");
        EXPECT_EQ(WinScreen().textCoinExtra->GetText(), "250");
        // The counter waits for Next's pulse to show the level's coins arrive.
        EXPECT_EQ(UI().coinText->GetText(), std::to_string(c.expectedCoins - 50));
        // The old scene must be gone before the next round starts another one.
        scene->Quit();
        scene.reset();
    }
}

TEST_F(WinTest, NextShowsTheStoredCoinsArriveOnceAndPlaysTheNextLevel) {
    StartOnMainMenu();
    WinLevel(6, 6);
    SettleButtons();
    // The win has already stored its coins, so Next may animate them but must not add them again.
    const int before = LocalStorage::NumberOfCoin();
    WinScreen().OnClickNextLevel();
    // This and the two calls after it must do nothing: a second Next could skip a level, Back
    // could leave for another screen and the video could pay out.
    WinScreen().OnClickNextLevel();  // while the coins fly
    WinScreen().OnClickBack();
    WinScreen().OnClickExtraCoin();
    Run(1.5f);
    EXPECT_EQ(LocalStorage::NumberOfCoin(), before);
    EXPECT_EQ(UI().coinText->GetText(), std::to_string(before));
    EXPECT_EQ(UI().CurrentScreenName(), "GamePlay");
    EXPECT_EQ(Controller().currentLevelID, 7);
    EXPECT_FALSE(CurrentLevel().isWin);
}

TEST_F(WinTest, FiveTimesPaysOnlyForAVideoWatchedToTheEnd) {
    StartOnMainMenu();
    WinLevel(6, 6);
    SettleButtons();
    WinScreen().roomPopup = nullptr;  // the coins would open the rooms; RoomCheckTest sees to that
    const int before = LocalStorage::NumberOfCoin();
    // The video now ends without its reward: no coins are paid and the win screen stays up.
    Bridge::Instance()->isLocalRewardGrantedAtOnce = false;
    WinScreen().OnClickExtraCoin();
    Run(1.5f);
    EXPECT_EQ(LocalStorage::NumberOfCoin(), before);
    EXPECT_EQ(UI().CurrentScreenName(), "Win");
    // A flag left set would block the second try below, as the buttons do nothing while coins fly.
    EXPECT_FALSE(UI().isFlyingCoin);

    Bridge::Instance()->isLocalRewardGrantedAtOnce = true;
    WinScreen().OnClickExtraCoin();
    Run(1.5f);
    EXPECT_EQ(LocalStorage::NumberOfCoin(), before + 200);  // 50 of the 250 came with the win
    EXPECT_EQ(UI().CurrentScreenName(), "GamePlay");
    EXPECT_EQ(Controller().currentLevelID, 7);
}

TEST_F(WinTest, NextWithoutCoinsCreditsNothingMore) {
    StartOnMainMenu();
    WinLevel(6, 6);
    // The no-coins button is full at 1.5 s, and btnNextLevel starts to grow only at 2.75 s.
    Run(1.6f);  // only the no-coins button is up
    const int before = LocalStorage::NumberOfCoin();
    WinScreen().OnClickNextLevelOnReplay();
    Run(1.5f);
    EXPECT_EQ(LocalStorage::NumberOfCoin(), before);
    EXPECT_EQ(UI().CurrentScreenName(), "GamePlay");
    EXPECT_EQ(Controller().currentLevelID, 7);
}

TEST_F(WinTest, BackKeepsTheStoredCoinsAndLeavesTheLevel) {
    StartOnMainMenu();
    WinLevel(6, 6);
    SettleButtons();
    const int before = LocalStorage::NumberOfCoin();
    WinScreen().OnClickBack();
    Run(1.5f);
    EXPECT_EQ(LocalStorage::NumberOfCoin(), before);
    // Back drops the level itself as well as the win screen, so nothing is left playing behind the
    // next screen.
    EXPECT_EQ(Controller().currentLevel, nullptr);
    EXPECT_NE(UI().CurrentScreenName(), "Win");
    EXPECT_NE(UI().CurrentScreenName(), "GamePlay");
}

TEST_F(WinTest, EndingPictureFadesInHalfASecondAfterOpening) {
    // Plain with an ending picture.
    auto doc = nlohmann::json::parse(
        testsupport::ReadFile(testsupport::SourceDir() / "assets/Test/Levels/Plain.json"));
    // The field goes into the first component of the root, and the file replaces the plain level 6
    // that SetUp put there.
    doc["root"]["components"][0]["fields"]["endingSprite"] = "Sprites/Items/Coin";
    testsupport::WriteFile(assetRoot / "Levels/Level_6.json", doc.dump());
    // Without this a prefab cached from the earlier file could be used, and the picture would be
    // missing.
    engine::Prefab::ClearCache();
    StartOnMainMenu();
    WinLevel(6, 6);
    engine::Image* image = WinScreen().endingImage;
    // At 0.45 s the fade has not begun. The next 0.4 s bring the time to 0.85 s, when it must be
    // complete, so the fade itself may take 0.35 s at most.
    Run(0.45f);
    EXPECT_FLOAT_EQ(image->GetAlpha(), 0.0f);
    Run(0.4f);
    EXPECT_FLOAT_EQ(image->GetAlpha(), 1.0f);
    EXPECT_EQ(image->SpritePath().path, "Sprites/Items/Coin");
}

TEST_F(WinTest, WithoutAnEndingPictureTheImageStaysTransparent) {
    StartOnMainMenu();
    WinLevel(6, 6);
    // Well past the 0.85 s by which a picture would have faded in.
    Run(1.0f);
    EXPECT_FLOAT_EQ(WinScreen().endingImage->GetAlpha(), 0.0f);
}

TEST_F(WinTest, BonusLevelShowsItsBonusCoinsAndTheBonusObjects) {
    UseBonusLevel(1, "Plain");
    StartOnMainMenu();
    // The bonus level is loaded by hand here, so the screen that is up has to be closed and the
    // gameplay screen opened first.
    if (UI().currentUI) UI().currentUI->OnClose();
    Screen().OnOpen();
    Controller().LoadLevelBonus();
    Frame();
    ASSERT_TRUE(CurrentLevel().isLevelBonus);
    // Must come before the goal is reached, since the win pays out this amount.
    CurrentLevel().SetTotalBonusCoinEarned(35);
    const int before = LocalStorage::NumberOfCoin();
    ReachGoal();
    for (int frame = 0; frame < 600 && UI().CurrentScreenName() != "Win"; ++frame)
        Frame();
    ASSERT_EQ(UI().CurrentScreenName(), "Win");
    EXPECT_EQ(LocalStorage::NumberOfCoin(), before + 35);  // no new-level bonus
    EXPECT_EQ(WinScreen().coinEarned, 35);
    EXPECT_EQ(WinScreen().textCoinEarned->GetText(), "35");
    // An empty list would let the loop below pass without checking an object.
    ASSERT_FALSE(WinScreen().listObjNext.empty());
    for (engine::GameObject* object : WinScreen().listObjNext)
        EXPECT_TRUE(object->ActiveInHierarchy());
    // A bonus level has no button for going on without its coins.
    EXPECT_FALSE(WinScreen().btnNextOnReplay->ActiveSelf());
    Run(1.0f);
    EXPECT_FLOAT_EQ(WinScreen().endingImage->GetAlpha(), 0.0f);
}

TEST_F(WinTest, OrdinaryLevelHidesTheBonusObjects) {
    StartOnMainMenu();
    WinLevel(6, 6);
    for (engine::GameObject* object : WinScreen().listObjNext)
        EXPECT_FALSE(object->ActiveInHierarchy());
    EXPECT_TRUE(WinScreen().btnNextOnReplay->ActiveInHierarchy());
}

// Next to the last level, each level of the replay range needs a file, because the random pick may
// fall on any of them.
class LastLevelTest : public WinFixture {
protected:
    void SetUp() override {
        WinFixture::SetUp();
        UseLevel(LocalStorage::TotalLevel, "Plain");
        for (int level = GameController::kReplayFirstLevel;
             level <= GameController::kReplayLastLevel; ++level)
            UseLevel(level, "Plain");
    }
};

TEST_F(LastLevelTest, NextOpensTheEndlessScreen) {
    StartOnMainMenu();
    WinLevel(LocalStorage::TotalLevel, LocalStorage::TotalLevel);
    EXPECT_TRUE(LocalStorage::IsPassedAllLevel());
    // Unlike the no-coins test below, this one first waits until the staged buttons are up.
    SettleButtons();
    WinScreen().OnClickNextLevel();
    Run(1.5f);
    EXPECT_EQ(UI().CurrentScreenName(), "Endless");
    EXPECT_EQ(Controller().currentLevel, nullptr);
}

TEST_F(LastLevelTest, NextWithoutCoinsPlaysARandomEarlierLevel) {
    StartOnMainMenu();
    WinLevel(LocalStorage::TotalLevel, LocalStorage::TotalLevel);
    WinScreen().OnClickNextLevelOnReplay();
    Run(1.5f);
    // The random pick is stored as the current level too, so the stored number and the level being
    // played must agree. Both ends of the range are allowed.
    const int stored = LocalStorage::CurrentLevelID();
    EXPECT_GE(stored, GameController::kReplayFirstLevel);
    EXPECT_LE(stored, GameController::kReplayLastLevel);
    EXPECT_EQ(Controller().currentLevelID, stored);
    EXPECT_EQ(UI().CurrentScreenName(), "GamePlay");
    EXPECT_NE(GameController::instance->currentLevel, nullptr);
}
