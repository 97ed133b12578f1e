// The level flow: start-up, level order, progress, win and loss paths, skip, bonus and
// challenge levels, the hard-level popups and analytics.

#include <fstream>
#include <nlohmann/json.hpp>

#include "audio/SoundController.h"
#include "core/LocalStorage.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scenerender/Camera.h"
#include "engine/scenerender/LineRenderer.h"
#include "engine/scenerender/SpriteRenderer.h"
#include "gameplay/GameController.h"
#include "gameplay/Hint.h"
#include "gameplay/IUnlockRandomPopup.h"
#include "gameplay/ItemCollect.h"
#include "gameplay/Level.h"
#include "gameplay/LevelBounds.h"
#include "gameplay/Pose.h"
#include "services/Bridge.h"
#include "tests/levelflow/LevelFlowScene.h"
#include "ui/BasePopup.h"
#include "ui/GamePlay.h"
#include "ui/UIController.h"

namespace {

// A stand-in for the popup that a later screen provides: it only counts what it is asked.
class CountingUnlockPopup : public engine::Component, public IUnlockRandomPopup {
public:
    int opened = 0;
    // Never refuses, so a count of zero means that the popup was not asked to open, not that it
    // declined.
    bool CanOpen() const override { return true; }
    void OnOpen() override { ++opened; }
};

}  // namespace

class GameControllerTest : public LevelFlowTest {};

TEST_F(GameControllerTest, FirstLaunchGoesStraightIntoLevelOneWithGameplayMusic) {
    UseLevel(1, "Plain");
    StartGame();
    EXPECT_EQ(UI().CurrentScreenName(), "MainMenu");
    // The main menu is still the current screen right after the start; the move into level 1 comes
    // within these three seconds.
    Run(3.0f);
    EXPECT_FALSE(LocalStorage::FirstOpen());
    EXPECT_EQ(UI().CurrentScreenName(), "GamePlay");
    ASSERT_NE(Controller().currentLevel, nullptr);
    EXPECT_EQ(Controller().currentLevelID, 1);
    ASSERT_TRUE(SoundController::instance && SoundController::instance->backgroundSource);
    const auto& clip = SoundController::instance->backgroundSource->Clip();
    ASSERT_TRUE(clip);
    EXPECT_NE(clip->Name().find("music_gameplay"), std::string::npos) << clip->Name();
}

TEST_F(GameControllerTest, LaterLaunchStaysOnTheMainMenu) {
    // Level 1 is available here too, so the missing current level below comes from staying on the
    // menu and not from an asset that failed to load.
    UseLevel(1, "Plain");
    StartOnMainMenu();
    EXPECT_EQ(UI().CurrentScreenName(), "MainMenu");
    EXPECT_EQ(Controller().currentLevel, nullptr);
}

TEST_F(GameControllerTest, TutorialLevelsShowTheHintByThemselves) {
    struct Case {
        int level;
        const char* fixture;  // level 3 has traps, so its power button applies
        bool areButtonsShown;
        bool isHintShown;
    };
    for (const Case c : {Case{1, "Tutorial", false, true}, Case{2, "Tutorial", false, true},
                         Case{3, "Full", true, false}}) {
        SCOPED_TRACE(c.level);
        UseLevel(c.level, c.fixture);
        // The game starts on the first row alone; later rows switch levels inside the running
        // scene.
        if (!scene) StartOnMainMenu();
        PlayLevel(c.level);
        EXPECT_EQ(Screen().btnHint->ActiveSelf(), c.areButtonsShown);
        EXPECT_EQ(Screen().btnPower->ActiveSelf(), c.areButtonsShown);
        // The hint is not yet used when the level opens. On the tutorial levels it appears by
        // itself within the next 0.12 s, and showing it marks it as used.
        EXPECT_FALSE(Level::IsUsedHint());
        Run(0.12f);
        EXPECT_EQ(Level::IsUsedHint(), c.isHintShown);
        EXPECT_EQ(CurrentLevel().hint->lineRenderer->IsEnabled(), c.isHintShown);
        // Clears the used marks so that one row's hint does not carry over into the next.
        Level::ClearUsedBoosters();
    }
}

TEST_F(GameControllerTest, BoosterHelpSlidesInAfterRepeatedLosses) {
    struct Case {
        int level;
        int loseCount;
        bool isDismissed;
        bool isShown;
    };
    // On level 4 one loss is too few and two are enough, while level 3 shows no help even after
    // two. A dismissal still holds at four losses, but at five the help returns.
    const Case cases[] = {
        {4, 1, false, false}, {4, 2, false, true}, {3, 2, false, false},
        {4, 4, true, false},  {4, 5, true, true},  {9, 3, false, true},
    };
    UseLevel(3, "Plain");
    UseLevel(4, "Plain");
    UseLevel(9, "Plain");
    StartOnMainMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " count " << c.loseCount
                                        << " dismissed " << c.isDismissed);
        PlayLevel(c.level);
        // Removes help left over from the row before or from the load just made, so the check
        // below sees the result of the next load alone.
        Screen().HideSuggestHelp();
        LocalStorage::SetCurrentLevelCountLose(c.loseCount);
        LocalStorage::SetDontShowSuggestAgain(c.isDismissed);
        // The load decides whether the help appears, so both stored values must be in place before
        // it.
        Controller().LoadLevel(c.level);
        EXPECT_EQ(Screen().isShowingSuggestHelp, c.isShown);
    }
}

TEST_F(GameControllerTest, SecondReloadAfterLossesShowsTheHelpOnLevelFour) {
    UseLevel(4, "Plain");
    StartOnMainMenu();
    PlayLevel(4);
    for (int loss = 1; loss <= 2; ++loss) {
        SCOPED_TRACE(loss);
        // Checked before each loss, so the second pass also proves that the reload after a single
        // loss shows no help.
        EXPECT_FALSE(Screen().isShowingSuggestHelp);
        Controller().DOLose();
        Run(2.5f);  // the loss sequence, the wait and the fade
        // The count is kept in storage, which is how it survives the level being replaced on each
        // reload.
        EXPECT_EQ(LocalStorage::CurrentLevelCountLose(), loss);
        EXPECT_TRUE(Controller().isReplayLevelOnLose);
    }
    EXPECT_TRUE(Screen().isShowingSuggestHelp);
}

TEST_F(GameControllerTest, WinningAdvancesProgressByTheCases) {
    struct Case {
        const char* name;
        int stored;
        int played;
        bool isByAd;
        int expectedCurrent;
        int expectedStored;
    };
    // Two numbers are followed: the controller's current level and the stored progress. Winning 7
    // at progress 7 moves both to 8, and 80 has nothing after it. Replaying 4 at progress 10 leads
    // on to 5 but leaves 10 stored. Winning 9 at progress 5 leaves both at 5, with or without the
    // ad flag.
    const Case cases[] = {
        {"new level", 7, 7, false, 8, 8},
        {"last level clamps", 80, 80, false, 80, 80},
        {"replayed earlier level", 10, 4, false, 5, 10},
        {"ad unlock ahead of progress", 5, 9, true, 5, 5},
        {"ahead of progress without ad", 5, 9, false, 5, 5},
    };
    for (const Case& c : cases)
        UseLevel(c.played, "Plain");
    StartOnMainMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each row, because the win before it may have moved the stored progress.
        LocalStorage::SetCurrentLevelID(c.stored);
        PlayLevel(c.played);
        Controller().isPlayLevelByAd = c.isByAd;
        ReachGoal();
        EXPECT_TRUE(CurrentLevel().isWin);
        EXPECT_EQ(Controller().currentLevelID, c.expectedCurrent);
        EXPECT_EQ(LocalStorage::CurrentLevelID(), c.expectedStored);
    }
}

TEST_F(GameControllerTest, RagdollEnteringTheGoalWinsThroughItsContacts) {
    UseLevel(7, "Goal");
    StartOnMainMenu();
    LocalStorage::SetCurrentLevelID(7);
    PlayLevel(7);
    // ReachGoal is not called: the fixture's goal and the ragdoll's own contacts have to bring
    // about the win within 0.1 s.
    Run(0.1f);
    EXPECT_TRUE(CurrentLevel().isWin);
    EXPECT_EQ(LocalStorage::CurrentLevelID(), 8);
    // The win sequence, zoom and wait take 1.5 + 0.5 + 1 = 3 s, so this leaves some margin.
    Run(3.5f);
    EXPECT_EQ(UI().CurrentScreenName(), "Win");
}

TEST_F(GameControllerTest, WinOpensTheWinScreenAfterTheZoom) {
    UseLevel(6, "Plain");
    StartOnMainMenu();
    PlayLevel(6);
    ReachGoal();
    ReachGoal();  // a second signal after the end is ignored
    // Stops just short of the 1.5 s win sequence, when the game screen must still be up.
    Run(1.4f);
    EXPECT_EQ(UI().CurrentScreenName(), "GamePlay");
    Run(0.7f);  // 1.5 s of win sequence, then the 0.5 s zoom
    // The level's focus (2, 3) lands where the win screen's centre point shows: 150 canvas units
    // above the middle, 1.25 world units at 540x960 with an orthographic size of 8.
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // The size shrinks from 8 to 4.8. The camera ends at y = 3 - 1.25 = 1.75, below the focus,
    // which makes the focus appear above the middle of the view.
    EXPECT_NEAR(camera->OrthographicSize(), 8.0f * 0.6f, 1e-3);
    EXPECT_NEAR(camera->Position().x, 2.0f, 1e-3);
    EXPECT_NEAR(camera->Position().y, 3.0f - 1.25f, 1e-3);
    EXPECT_EQ(UI().CurrentScreenName(), "GamePlay");
    // 3.2 s have now passed since the win, just over the 3 s that the whole sequence needs.
    Run(1.1f);  // and 1 s wait
    EXPECT_EQ(UI().CurrentScreenName(), "Win");
}

// A focus near the level's edge would zoom the view past its painted area, onto the camera's flat
// clear colour: the view stops at the backdrop's edges instead.
TEST_F(GameControllerTest, TheWinZoomKeepsToTheLevelsBackdrop) {
    UseLevel(6, "Plain");
    StartOnMainMenu();
    PlayLevel(6);
    engine::GameObject* backdrop =
        scene->CreateObject("Background", &CurrentLevel().GetGameObject());
    // Centred on the origin, the sprite covers x from -3 to 3 and y from -5 to 5.
    backdrop->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.size = {6.0f, 10.0f}, .sorting = {.layer = 0, .order = -100}});
    ReachGoal();
    // Just past the 2 s of win sequence and zoom, so the camera has reached its final place while
    // the wait for the win screen still runs.
    Run(2.1f);
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // The zoomed view is 5.4 x 9.6 at 540x960: it fits the 6 x 10 backdrop only near its middle.
    EXPECT_NEAR(camera->Position().x, 0.3f, 1e-3);
    // Without the limit the camera would stand at (2, 1.75), as in the test above. Half the
    // backdrop less half the view leaves 3 - 2.7 = 0.3 across and 5 - 4.8 = 0.2 up.
    EXPECT_NEAR(camera->Position().y, 0.2f, 1e-3);
}

TEST(LevelBounds, AViewKeepsInsideOrCentresWhereItIsWider) {
    // Given as a corner and a size: x runs from -4.8 to 4.8 and y from -8.5 to 8.5.
    const engine::Rect bounds{-4.8f, -8.5f, 9.6f, 17.0f};
    struct Case {
        engine::Vec2 center, half, expected;
    };
    for (const Case& c : {
             Case{{1.0f, 2.0f}, {2.7f, 4.8f}, {1.0f, 2.0f}},    // inside: unchanged
             Case{{3.0f, -6.0f}, {2.7f, 4.8f}, {2.1f, -3.7f}},  // past two edges
             Case{{3.0f, -6.0f}, {6.0f, 4.8f}, {0.0f, -3.7f}},  // wider than the backdrop
         }) {
        // Each axis is handled on its own. In the second case x stops at 4.8 - 2.7 = 2.1 and y at
        // -8.5 + 4.8 = -3.7. In the third, a half width of 6 exceeds 4.8, so x goes to the middle,
        // 0, while y is still held at -3.7.
        const engine::Vec2 got = LevelBounds::ClampCenter(c.center, c.half, bounds);
        EXPECT_NEAR(got.x, c.expected.x, 1e-4);
        EXPECT_NEAR(got.y, c.expected.y, 1e-4);
    }
}

TEST_F(GameControllerTest, SkippingTheLastLevelsPicksWhereToGo) {
    UseLevel(79, "Plain");
    UseLevel(80, "Plain");
    // Skipping the last level may lead to any number from 15 to 29, so all fifteen need an asset
    // to load.
    for (int level = 15; level < 30; ++level)
        UseLevel(level, "Plain");
    StartOnMainMenu();
    LocalStorage::SetCurrentLevelID(79);
    PlayLevel(79);
    EXPECT_TRUE(Controller().isPlayBeforeLastLevel);
    Controller().SkipLevel();
    Run(1.0f);
    EXPECT_EQ(Controller().currentLevelID, 80);
    EXPECT_EQ(CurrentLevel().GetGameObject().Name(), "Level_80");

    Controller().SkipLevel();
    Run(1.0f);
    // Skipping 80 differs from winning it, which stays on 80: the game is marked as passed and
    // goes on at a level between 15 and 29.
    EXPECT_TRUE(LocalStorage::IsPassedAllLevel());
    EXPECT_GE(Controller().currentLevelID, 15);
    EXPECT_LE(Controller().currentLevelID, 29);
    // The stored progress follows the pick, so here it moves back from 80 to a lower number.
    EXPECT_EQ(LocalStorage::CurrentLevelID(), Controller().currentLevelID);
    EXPECT_EQ(CurrentLevel().GetGameObject().Name(),
              "Level_" + std::to_string(Controller().currentLevelID));
}

TEST_F(GameControllerTest, TouchingATrapOnABonusLevelWinsIt) {
    UseBonusLevel(1, "LoseZone");
    StartOnMainMenu();
    UI().SwitchScreen(&Screen());
    Controller().LoadLevelBonus();
    // Nothing is signalled by hand; the ragdoll's contact with the losing zone ends the level
    // within this time.
    Run(0.2f);
    EXPECT_TRUE(CurrentLevel().isLevelBonus);
    EXPECT_TRUE(CurrentLevel().isWin);
    EXPECT_FALSE(CurrentLevel().isLose);
    // The bonus level is recorded under the current level number, and exactly once.
    EXPECT_EQ(LocalStorage::PositionShowLevelBonus(),
              std::vector<int>{Controller().currentLevelID});
}

TEST_F(GameControllerTest, LosingZoneOnANormalLevelLosesAndReloads) {
    UseLevel(5, "LoseZone");
    StartOnMainMenu();
    PlayLevel(5);
    Run(0.2f);
    // Has to be read before the reload, which brings in a new level that is not lost.
    EXPECT_TRUE(CurrentLevel().isLose);
    // Kept for its address alone. The reload replaces this level, so the pointer may be compared
    // afterwards but not dereferenced.
    engine::GameObject* lost = &CurrentLevel().GetGameObject();
    Run(2.5f);
    EXPECT_NE(&CurrentLevel().GetGameObject(), lost);
    EXPECT_EQ(LocalStorage::CurrentLevelCountLose(), 1);
}

TEST_F(GameControllerTest, GoalWithAnItemLeftPlaysNotEnoughAndReloads) {
    UseLevel(5, "Full");
    StartOnMainMenu();
    PlayLevel(5);
    // Collecting one item and leaving the rest makes the goal a loss by shortage, not by having
    // collected nothing.
    CurrentLevel().listItemCollect[0]->HandleCollectItem();
    // The pose belongs to this level, so it is read while the level is still loaded, ahead of the
    // reload further down.
    Pose* notEnough = CurrentLevel().poseLoseCollectNotEnough;
    ReachGoal();
    EXPECT_TRUE(CurrentLevel().isLose);
    EXPECT_FALSE(CurrentLevel().isWin);
    Run(0.6f);
    // A scale of 1 means that the pose is fully shown.
    EXPECT_EQ(notEnough->GetTransform().LocalScale().x, 1.0f);
    Run(2.5f);  // 1 s more, 1 s wait, the fade
    EXPECT_EQ(Controller().currentLevelID, 5);
    EXPECT_EQ(LocalStorage::CurrentLevelCountLose(), 1);
    // The reload starts from a fresh level, so the item collected before the loss has to be
    // collected again.
    EXPECT_FALSE(CurrentLevel().listItemCollect[0]->isCollected);
}

TEST_F(GameControllerTest, HardLevelOpensItsPopupOnceAndNotTheRandomUnlock) {
    UseLevel(13, "Hard");
    UseLevel(18, "Plain");
    StartOnMainMenu();
    engine::GameObject* popups = &UI().popupRoot->GetGameObject();
    auto* suggestion = UI().Find<BasePopup>("SuggestionPopup");
    ASSERT_NE(suggestion, nullptr);
    // The counting stand-in takes the place of the layout's own offer.
    if (engine::GameObject* real = UI().FindView("UnlockRandomPopup"))
        real->SetName("UnlockRandomPopup (layout)");
    // Takes the name after the layout's own popup has given it up, so a lookup by that name finds
    // this counter.
    auto* unlock =
        scene->CreateObject("UnlockRandomPopup", popups)->AddComponent<CountingUnlockPopup>();

    PlayLevel(13);
    // The flag is raised as soon as the level loads, but the popup itself opens between 0.4 s and
    // 0.6 s later.
    EXPECT_TRUE(Controller().isShowingSuggestionPopup);
    Run(0.4f);
    EXPECT_FALSE(suggestion->isActive);
    Run(0.2f);
    EXPECT_TRUE(suggestion->isActive);
    EXPECT_EQ(unlock->opened, 0);
    suggestion->OnClose();

    // The loss reloads the same hard level. The replay must not open the suggestion again, nor
    // fall back to the random unlock.
    Controller().DOLose();
    Run(3.0f);
    EXPECT_TRUE(Controller().isReplayLevelOnLose);
    EXPECT_FALSE(suggestion->isActive);
    EXPECT_EQ(unlock->opened, 0);

    PlayLevel(18);  // not hard: the free skin is offered on this number
    Run(0.6f);
    EXPECT_EQ(unlock->opened, 1);
}

TEST_F(GameControllerTest, LosingAChallengeReloadsTheSameChallenge) {
    UseChallengeLevel(3, "Plain");
    UseLevel(1, "Plain");
    StartOnMainMenu();
    // Progress is put at 12 in storage and in the controller, well away from challenge number 3,
    // so a mix-up of the two numbers would show at the end.
    LocalStorage::SetCurrentLevelID(12);
    Controller().currentLevelID = 12;
    UI().SwitchScreen(&Screen());
    Controller().LoadLevelChallenge(3);
    Frame();
    EXPECT_TRUE(CurrentLevel().isLevelChallenge);
    Controller().DOLose();
    Run(3.0f);
    EXPECT_EQ(CurrentLevel().GetGameObject().Name(), "Level_Challenge");
    EXPECT_TRUE(CurrentLevel().isLevelChallenge);
    // The object's name carries no number, so the id is what proves that the same challenge came
    // back.
    EXPECT_EQ(Controller().CurrentChallengeLevelID(), 3);
    EXPECT_EQ(Controller().currentLevelID, 12);
}

TEST_F(GameControllerTest, LevelOrderTestCaseSwapsOnlyTheAsset) {
    UseLevel(2, "Plain");
    UseLevel(5, "Full");
    StartOnMainMenu();
    // Case "1" uses the first entry and "2" the second, while "0" swaps nothing. Under "2", level
    // 2 loads the asset of 5 and level 5 that of 9. Under "1", level 2 keeps its own asset because
    // that entry only lists 7.
    Controller().testCaseSortLevels = {{"first", {{7, 8}}}, {"second", {{2, 5}, {5, 9}}}};
    struct Case {
        std::string testCase;
        int id;
        std::string asset;
    };
    for (const Case& c : {Case{"2", 2, "Level_5"}, Case{"2", 5, "Level_9"}, Case{"0", 5, "Level_5"},
                          Case{"1", 2, "Level_2"}}) {
        SCOPED_TRACE(c.testCase + " " + std::to_string(c.id));
        UseLevel(9, "Plain");
        // Outside callers reach it through the bridge, which the composition root wires.
        Bridge::Instance()->SetTestCaseID(c.testCase);
        PlayLevel(c.id);
        EXPECT_EQ(CurrentLevel().GetGameObject().Name(), c.asset);
        // The level number stays as asked even when another asset is loaded, so progress counts by
        // number and not by asset.
        EXPECT_EQ(Controller().currentLevelID, c.id);
    }
}

TEST_F(GameControllerTest, LoadsAndHintsAreSentToAnalytics) {
    UseLevel(4, "Full");
    StartOnMainMenu();
    LocalStorage::SetCurrentLevelID(4);
    PlayLevel(4);
    Controller().ShowHint();
    // The whole list is compared, so an extra, missing or reordered event fails. The level number
    // is padded to two digits, 4 becoming 04.
    const std::vector<std::string> expected{"LevelLoaded_04", "Hint_04"};
    EXPECT_EQ(AnalyticsEvents(), expected);
}

TEST_F(GameControllerTest, CoinChangesAreStoredAndCountedWhenPositive) {
    StartOnMainMenu();
    // The earned total may not start at zero, so the check below compares the growth.
    const int before = Controller().TotalCoinEarned();
    Controller().OnCoinChanged(120, false);
    // Spending lowers the balance, 120 - 20 = 100, but not the earned total, which still grows by
    // the full 120.
    Controller().OnCoinChanged(-20, false);
    EXPECT_EQ(LocalStorage::NumberOfCoin(), 100);
    EXPECT_EQ(Controller().TotalCoinEarned(), before + 120);
    Controller().OnPowerChanged(2);
    Controller().OnMagnetChanged(-1);
    EXPECT_EQ(LocalStorage::NumberOfPower(), 2);
    EXPECT_EQ(LocalStorage::NumberOfMagnet(), 0);  // a count never goes below none
}
