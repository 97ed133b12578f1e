// The back key on every screen and popup, the pause popup stopping game time under it, restart
// against a loss, and the window's focus opening the pause: in the real game scene.

#include <functional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "core/LocalStorage.h"
#include "engine/app/Application.h"
#include "engine/assets/Prefab.h"
#include "engine/input/Input.h"
#include "engine/input/PointerState.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISystem.h"
#include "gameplay/BodyPart.h"
#include "gameplay/BoxMove.h"
#include "gameplay/GameController.h"
#include "gameplay/Level.h"
#include "gameplay/Stickman.h"
#include "tests/levelflow/LevelFlowScene.h"
#include "ui/GamePlay.h"
#include "ui/MainMenu.h"
#include "ui/PausePopup.h"
#include "ui/UIController.h"

namespace fs = std::filesystem;

namespace {

// Test cases here keep their set-up steps in plain lambdas, which are not members of the fixture.
// The helpers they call are therefore made public, and each lambda is handed the running fixture
// by reference.
class BackAndPauseTest : public LevelFlowTest {
public:
    // What the case tables do before the step under test.
    using LevelFlowTest::Controller;
    using LevelFlowTest::PlayLevel;
    using LevelFlowTest::ReachGoal;
    using LevelFlowTest::Run;
    using LevelFlowTest::Tap;
    using LevelFlowTest::UI;

protected:
    // The order matters: the level files go into the asset root first, then the prefab cache is
    // emptied, and the game starts last, so that it sees this test's levels.
    void SetUp() override {
        LevelFlowTest::SetUp();
        for (int level : {1, 2, 3, 4})
            UseLevel(level, "Plain");
        // A real level with a raft that moves on its own, for "the traps stop".
        fs::copy_file(testsupport::SourceDir() / "assets/Levels/Level_5.json",
                      assetRoot / "Levels/Level_5.json");
        engine::Prefab::ClearCache();
        // A quit request sets a flag instead of ending the test binary. The lambda holds `this`,
        // so TearDown has to take the handler away before the fixture is destroyed.
        engine::Application::SetQuitHandler([this] { hasQuit = true; });
        StartOnMainMenu();
    }
    void TearDown() override {
        engine::Application::SetQuitHandler(nullptr);
        LevelFlowTest::TearDown();
    }

public:
    // The key goes down before the frame that is to see it, and the key state moves on to a new
    // input frame afterwards, so one call stands for one press.
    void PressBack() {
        engine::Input::Keys().Press(engine::Key::Back);
        Frame();
        engine::Input::Keys().BeginFrame();
    }

protected:
    // The wait is a little longer than the half second a popup takes to open. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void Pause() {
        Tap("GamePlay/btnPause");
        Run(0.6f);
        ASSERT_TRUE(IsPauseOpen());
    }
    PausePopup& PauseMenu() const { return *UI().Find<PausePopup>("PausePopup"); }
    // A closing popup stays active until its background has faded, so `isActive` alone would still
    // call it open.
    bool IsPauseOpen() const { return PauseMenu().isActive && !PauseMenu().isClosing; }
    std::vector<std::string> Popups() const { return UI().OpenPopupNames(); }
    float TimeScale() const { return scene->GetClock().timeScale; }
    engine::Vec3 BodyPosition() const {
        return CurrentLevel().stickman->body->GetTransform().Position();
    }

    bool hasQuit = false;
};

// --- The back key, one step per press ---

struct BackCase {
    // One row per place the key can be pressed. `before` walks there from the main menu, and the
    // remaining fields describe the state once the press has played out.
    const char* name;
    std::function<void(BackAndPauseTest&)> before;  // from the main menu, idle
    const char* screen;                             // shown after the press
    std::vector<std::string> popups;                // open after the press
    bool isLevelLoaded;
};

class BackKeyTest : public BackAndPauseTest, public ::testing::WithParamInterface<BackCase> {};

// The 1.5 seconds leave room for a popup to close and for a whole curtain, which takes about 0.9.
// The time scale is checked in every case, so a way out of the pause that left the clock stopped
// would fail here.
TEST_P(BackKeyTest, GoesBackOneStep) {
    const BackCase& c = GetParam();
    c.before(*this);
    PressBack();
    Run(1.5f);
    EXPECT_EQ(UI().CurrentScreenName(), c.screen);
    EXPECT_EQ(Popups(), c.popups);
    EXPECT_EQ(Controller().currentLevel != nullptr, c.isLevelLoaded);
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(hasQuit);
}

// Swaps the two screens directly, without a button or the curtain, so the caller can go on without
// waiting for a fade.
void OpenLevelSelect(BackAndPauseTest& t) {
    t.UI().Find<BaseUI>("MainMenu")->OnClose();
    t.UI().Find<BaseUI>("SelectLevel")->OnOpen();
}

// Two rows leave a running level by the same key but expect different screens: the one the level
// was started from. The settings row expects no popup, which shows that folding the fan uses up
// the press that would otherwise ask about quitting.
const BackCase kBackCases[] = {
    {"MainMenuAsksBeforeQuitting", [](BackAndPauseTest&) {}, "MainMenu", {"QuitPopup"}, false},
    {"QuitPopupClosesAsNo",
     [](BackAndPauseTest& t) {
         t.PressBack();
         t.Run(0.6f);
     },
     "MainMenu",
     {},
     false},
    {"SettingsFanFoldsFirst",
     [](BackAndPauseTest& t) {
         t.Tap("MainMenu/btnSetting");
         t.Run(0.7f);
         // An ASSERT in a lambda returns from the lambda alone. The test body still presses the
         // key, but the case is already marked as failed.
         ASSERT_TRUE(MainMenu::instance->settingGroupShowing);
     },
     "MainMenu",
     {},
     false},
    {"LevelSelectToMainMenu",
     [](BackAndPauseTest& t) { OpenLevelSelect(t); },
     "MainMenu",
     {},
     false},
    {"LevelStartedFromTheMenuBackToIt",
     [](BackAndPauseTest& t) {
         t.Tap("MainMenu/btnPlay");
         t.Run(1.5f);
         ASSERT_EQ(t.UI().CurrentScreenName(), "GamePlay");
     },
     "MainMenu",
     {},
     false},
    {"LevelStartedFromLevelSelectBackToIt",
     [](BackAndPauseTest& t) {
         OpenLevelSelect(t);
         t.PlayLevel(3);
     },
     "SelectLevel",
     {},
     false},
    {"PausePopupResumes",
     [](BackAndPauseTest& t) {
         t.PlayLevel(3);
         t.Tap("GamePlay/btnPause");
         t.Run(0.6f);
     },
     "GamePlay",
     {},
     true},
    {"WinScreenToLevelSelect",
     [](BackAndPauseTest& t) {
         t.PlayLevel(3);
         t.ReachGoal();
         // Polls in steps of one frame for at most 600 of them, ten seconds, because the time from
         // reaching the goal to the win screen is not fixed here. The ASSERT below tells a timeout
         // from a wrong back step.
         for (int i = 0; i < 600 && t.UI().CurrentScreenName() != "Win"; ++i)
             t.Run(1.0f / 60.0f);
         ASSERT_EQ(t.UI().CurrentScreenName(), "Win");
         t.Run(1.0f);
     },
     "SelectLevel",
     {},
     false},
};

INSTANTIATE_TEST_SUITE_P(Screens, BackKeyTest, ::testing::ValuesIn(kBackCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackAndPauseTest, BackDuringTheCurtainOrAPopupsCloseIsSpentOnNothing) {
    PressBack();
    Run(0.6f);
    ASSERT_EQ(Popups(), (std::vector<std::string>{"QuitPopup"}));
    PressBack();  // closing: the next press must not open it again at once
    // This press comes one frame after the last, well inside the quarter second a popup takes to
    // close.
    PressBack();
    Run(0.6f);
    EXPECT_TRUE(Popups().empty());
    Tap("MainMenu/btnPlay");
    // At 0.3 seconds the curtain is not yet opaque; the screens swap at 0.45. The ignored press
    // must neither cancel that swap nor open the quit popup.
    Run(0.3f);  // the curtain is closing over the menu
    PressBack();
    Run(1.5f);
    EXPECT_EQ(UI().CurrentScreenName(), "GamePlay");
    EXPECT_TRUE(Popups().empty());
}

TEST_F(BackAndPauseTest, QuitPopupsYesEndsTheGame) {
    PressBack();
    Run(0.6f);
    Tap("QuitPopup/btnYes");
    Run(0.3f);
    EXPECT_TRUE(hasQuit);
}

// --- Pause ---

TEST_F(BackAndPauseTest, PauseStopsTheClockTheRagdollAndTheTrapsUntilResume) {
    // The raft must be seen moving first, or standing still during the pause would prove nothing.
    // Paused values are compared exactly, since not even one step of game time may slip through.
    // The last check shows the raft moving again after the resume.
    PlayLevel(5);
    Run(0.5f);
    BoxMove* raft = Find("Level_5/Raft")->GetComponent<BoxMove>();
    ASSERT_NE(raft, nullptr);
    const engine::Vec3 raftBefore = raft->box->Position();
    Pause();
    const double pausedAt = scene->GetClock().Time();
    const engine::Vec3 raft0 = raft->box->Position();
    const engine::Vec3 body0 = BodyPosition();
    EXPECT_NE(raft0.x, raftBefore.x) << "the raft should have moved before the pause";
    // Two seconds of frames pass here while game time stands still, so the wait cannot be measured
    // on the scene clock.
    Run(2.0f);
    EXPECT_EQ(scene->GetClock().Time(), pausedAt);
    EXPECT_EQ(raft->box->Position().x, raft0.x);
    EXPECT_EQ(BodyPosition().y, body0.y);
    EXPECT_EQ(TimeScale(), 0.0f);
    // The popup itself opened on real time.
    EXPECT_FLOAT_EQ(PauseMenu().container->GetTransform().LocalScale().x, 1.0f);

    Tap("PausePopup/btnResume");
    Run(0.5f);
    EXPECT_FALSE(PauseMenu().isActive);
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_GT(scene->GetClock().Time(), pausedAt);
    EXPECT_NE(raft->box->Position().x, raft0.x);
}

// What each way out of the pause popup leaves behind. The lose counter stands at 2 (two losses
// in a row) when the popup opens: a restart is not a third.
struct PauseExit {
    const char* name;
    const char* button;
    const char* screen;
    // A restart keeps the 2 as it was, neither counting a loss nor clearing the row. Leaving for
    // another screen sets it back to 0.
    int loseCountAfter;
};

class PauseExitTest : public BackAndPauseTest, public ::testing::WithParamInterface<PauseExit> {};

TEST_P(PauseExitTest, RunsTimeAgainAndGoesWhereAsked) {
    const PauseExit& c = GetParam();
    PlayLevel(4);
    // Set after the level has been entered, so nothing done on entry can change the value the
    // popup starts from.
    LocalStorage::SetCurrentLevelCountLose(2);
    // Kept only to compare addresses. The level may be gone after the exit, so it must not be
    // dereferenced.
    const Level* before = Controller().currentLevel;
    Pause();
    Tap(std::string("PausePopup/") + c.button);
    Run(1.5f);
    EXPECT_EQ(UI().CurrentScreenName(), c.screen);
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(LocalStorage::CurrentLevelCountLose(), c.loseCountAfter);
    // The other exits unload the level, so the checks on a fresh level and its help panel apply to
    // the restart alone.
    if (std::string(c.button) == "btnRestart") {
        ASSERT_NE(Controller().currentLevel, nullptr);
        EXPECT_NE(Controller().currentLevel, before) << "the level was not loaded again";
        EXPECT_TRUE(Screen().isShowingSuggestHelp) << "the two-loss help panel stays";
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, PauseExitTest,
                         ::testing::Values(PauseExit{"Restart", "btnRestart", "GamePlay", 2},
                                           PauseExit{"LevelSelect", "btnSelectLevel", "SelectLevel",
                                                     0},
                                           PauseExit{"Home", "btnHome", "MainMenu", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Counterpart of the restart case: from the same 2, a real loss makes it 3. The four seconds leave
// time for the losing sequence to finish.
TEST_F(BackAndPauseTest, ALossStillCountsWhereARestartDoesNot) {
    PlayLevel(4);
    LocalStorage::SetCurrentLevelCountLose(2);
    Controller().DOLose();
    Run(4.0f);
    EXPECT_EQ(LocalStorage::CurrentLevelCountLose(), 3);
}

TEST_F(BackAndPauseTest, PauseSwitchesFlipTheStoredSoundAndMusic) {
    PlayLevel(3);
    Pause();
    // The stored values are read first and compared with their opposites, so the test does not
    // depend on which way the switches start.
    const bool sound = LocalStorage::IsSoundEnable();
    const bool music = LocalStorage::IsMusicEnable();
    Tap("PausePopup/btnSound");
    Run(0.2f);
    Tap("PausePopup/btnMusic");
    Run(0.2f);
    EXPECT_EQ(LocalStorage::IsSoundEnable(), !sound);
    EXPECT_EQ(LocalStorage::IsMusicEnable(), !music);
    EXPECT_TRUE(IsPauseOpen());
}

// --- The window's focus ---

struct FocusCase {
    const char* name;
    std::function<void(BackAndPauseTest&)> before;
    bool opensPause;
};

class FocusTest : public BackAndPauseTest, public ::testing::WithParamInterface<FocusCase> {};

// When no pause is expected, the time scale must stay at 1 as well, so a clock stopped without a
// visible popup also fails.
TEST_P(FocusTest, LosingItOpensThePauseOnlyDuringPlay) {
    const FocusCase& c = GetParam();
    c.before(*this);
    scene->SendApplicationFocus(false);
    Run(0.6f);
    EXPECT_EQ(IsPauseOpen(), c.opensPause);
    EXPECT_EQ(TimeScale(), c.opensPause ? 0.0f : 1.0f);
    scene->SendApplicationFocus(true);  // coming back does not resume behind the player's back
    Run(0.2f);
    EXPECT_EQ(IsPauseOpen(), c.opensPause);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, FocusTest,
    ::testing::Values(FocusCase{"DuringALevel", [](BackAndPauseTest& t) { t.PlayLevel(3); }, true},
                      FocusCase{"OnTheMainMenu", [](BackAndPauseTest&) {}, false},
                      FocusCase{"AfterTheLevelIsLost",
                                [](BackAndPauseTest& t) {
                                    t.PlayLevel(3);
                                    // No frame runs between the loss and the loss of focus, so the
                                    // pause has to be refused from the moment the level is lost,
                                    // not just once a lose screen shows.
                                    t.Controller().DOLose();
                                },
                                false}),
    [](const auto& info) { return std::string(info.param.name); });

// This is a separate notice from the focus one, and it has to open the popup without a focus
// change before it.
TEST_F(BackAndPauseTest, GoingToTheBackgroundOpensThePauseToo) {
    PlayLevel(3);
    scene->SendApplicationPause(true);
    Run(0.6f);
    EXPECT_TRUE(IsPauseOpen());
}

}  // namespace
