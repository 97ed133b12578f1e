// The endless screen and its runner in the real game scene: the score texts, the first tap,
// taps over buttons, the best score, game over, replay and the way back.

#include <filesystem>
#include <vector>

#include "core/LocalStorage.h"
#include "engine/assets/Prefab.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigame/DinoGameController.h"
#include "minigame/Endless.h"
#include "minigame/Obstacle.h"
#include "minigame/Player.h"
#include "minigame/Spawner.h"
#include "tests/levelflow/LevelFlowScene.h"
#include "tests/support/TestSupport.h"
#include "ui/MainMenu.h"
#include "ui/UIController.h"

namespace fs = std::filesystem;
using DinoGame::DinoGameController;

class RunnerTest : public LevelFlowTest {
protected:
    static constexpr engine::Vec2 kOpenGround{270.0f, 600.0f};  // pixels: sky, no button

    void OpenRunner() {
        StartOnMainMenu();
        UI().SwitchScreen(&Screen());
        // Tests take the ground height from PlayerY right after this call, so the character must
        // be at rest by then.
        Run(0.5f);  // the character settles on the ground
        ASSERT_NE(DinoGameController::Instance, nullptr);
    }
    Endless& Screen() const { return *UI().Find<Endless>("Endless"); }
    // Instance is set only while a runner exists, so this must not be called before OpenRunner or
    // after the screen has been left.
    DinoGameController& Runner() const { return *DinoGameController::Instance; }
    DinoGame::Player& Player() const { return *Runner().player; }
    float PlayerY() const { return Player().GetTransform().Position().y; }

    // Runs until the first hazard ends the run (the character never jumps); false if none did.
    bool RunIntoAnObstacle(bool* sawObstacle = nullptr) {
        // The limit on frames turns a run that never ends into a false result instead of a hang.
        // Obstacles are looked for before each Frame because game over removes them. The flag is
        // only ever set to true, so the caller has to start it at false.
        for (int frame = 0; frame < 600; ++frame) {
            if (sawObstacle && !LiveObstacles().empty()) *sawObstacle = true;
            Frame();
            if (Screen().panelLose->ActiveSelf()) return true;
        }
        return false;
    }
    std::vector<DinoGame::Obstacle*> LiveObstacles() const {
        std::vector<DinoGame::Obstacle*> live;
        // The search covers everything under the runner object, so obstacles are found wherever
        // the spawner places them in that tree.
        Screen().dinoObject->GetComponentsInChildren(live);
        return live;
    }
};

TEST_F(RunnerTest, ScoresShowTheirWholePartWithAtLeastFourDigits) {
    struct Case {
        float score;
        const char* shown;
    };
    // The fraction is cut off and not rounded, so 41.9 shows 0041 and not 0042. Four digits are a
    // minimum: 12345.2 keeps all five.
    for (const Case& c : {Case{41.9f, "0041"}, Case{12345.2f, "12345"}, Case{0.0f, "0000"}}) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(DinoGameController::FormatScore(c.score), c.shown);
    }
    OpenRunner();
    DinoGameController& runner = Runner();
    // Starting the world by hand with its speed held at zero lets the frame refresh the text
    // without adding to the score set by the test.
    runner.isStarted = true;
    runner.gameSpeedIncrease = 0.0f;
    runner.GameSpeed = 0.0f;
    for (const Case& c : {Case{41.9f, "0041"}, Case{12345.2f, "12345"}}) {
        runner.score = c.score;
        Frame();
        EXPECT_EQ(Screen().scoreText->GetText(), c.shown);
    }
    runner.GameOver();
    EXPECT_EQ(Screen().hiScoreText->GetText(), "12345");
    // Only the text drops the fraction; the stored best keeps the full 12345.2.
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(DinoGameController::HiScoreKey), 12345.2f);
}

TEST_F(RunnerTest, FirstTapStartsTheWorldWithoutAJumpTheNextJumpsAndNotInTheAir) {
    OpenRunner();
    const float ground = PlayerY();
    EXPECT_FALSE(Runner().isStarted);
    EXPECT_EQ(Screen().scoreText->GetText(), "0000");
    EXPECT_TRUE(Screen().tapHint->ActiveInHierarchy());

    TapAt(kOpenGround);
    Run(0.2f);
    EXPECT_TRUE(Runner().isStarted);
    EXPECT_NEAR(PlayerY(), ground, 1e-3f) << "the first tap does not jump";
    EXPECT_GT(Runner().score, 0.0f);
    EXPECT_FALSE(Screen().tapHint->ActiveInHierarchy());

    TapAt(kOpenGround);
    Run(0.1f);
    EXPECT_GT(PlayerY(), ground + 0.4f) << "on the ground a tap jumps";
    // The upward speed falls once the character has left the ground. A second jump would raise it
    // again, so a lower value after the tap means that the tap was ignored.
    const float rising = Player().direction.y;
    TapAt(kOpenGround);
    EXPECT_LT(Player().direction.y, rising) << "a tap in the air does not jump again";
    Run(1.0f);
    // The tolerance is wider than for the character that never left the ground, because a landing
    // need not stop at exactly the same height.
    EXPECT_NEAR(PlayerY(), ground, 0.02f) << "and it lands";
}

TEST_F(RunnerTest, ATapOverAButtonNeitherStartsNorJumps) {
    OpenRunner();
    const float ground = PlayerY();
    Tap("Endless/btnBack");
    // The check has to happen this early: once the curtain has closed the runner is taken away,
    // and Runner() would have no instance to return.
    Run(0.2f);  // the curtain is still closing
    EXPECT_FALSE(Runner().isStarted);
    EXPECT_NEAR(PlayerY(), ground, 1e-3f);
}

// The name becomes the test's suffix, stored is the best score before the run, and isNewBest tells
// which of the two scores must remain afterwards.
struct HiscoreCase {
    const char* name;
    float stored;
    bool isNewBest;
};

class RunnerHiscoreTest : public RunnerTest, public ::testing::WithParamInterface<HiscoreCase> {};

TEST_P(RunnerHiscoreTest, ARunStoresItsScoreOnlyWhenItBeatsTheBest) {
    const HiscoreCase& c = GetParam();
    // The best is stored before the screen opens because the text is filled at that point: 500
    // shows as 0500 and 1 as 0001.
    engine::Prefs::SetFloat(DinoGameController::HiScoreKey, c.stored);
    OpenRunner();
    EXPECT_EQ(Screen().hiScoreText->GetText(), DinoGameController::FormatScore(c.stored));
    TapAt(kOpenGround);
    ASSERT_TRUE(RunIntoAnObstacle());
    const float score = Runner().score;
    // The winning case starts from a stored best of 1, so the run must pass 1 for its expectation
    // to hold. The other case uses 500, far beyond what a run without a jump reaches.
    ASSERT_GT(score, 1.0f);
    const float best = engine::Prefs::GetFloat(DinoGameController::HiScoreKey);
    EXPECT_FLOAT_EQ(best, c.isNewBest ? score : c.stored);
    EXPECT_EQ(Screen().hiScoreText->GetText(), DinoGameController::FormatScore(best));
}

INSTANTIATE_TEST_SUITE_P(Runs, RunnerHiscoreTest,
                         ::testing::Values(HiscoreCase{"LowerThanTheBest", 500.0f, false},
                                           HiscoreCase{"BeatsTheBest", 1.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunnerTest, AStoredBestThatIsNotANumberReadsAsZero) {
    // Text is put under a key that is read as a float, so the screen must cope with a value of the
    // wrong kind and fall back to zero.
    engine::Prefs::SetString(DinoGameController::HiScoreKey, "lots");
    OpenRunner();
    EXPECT_EQ(Screen().hiScoreText->GetText(), "0000");
}

TEST_F(RunnerTest, GameOverRemovesEveryLiveObstacleAndStopsTheWorld) {
    OpenRunner();
    TapAt(kOpenGround);
    bool sawObstacle = false;
    ASSERT_TRUE(RunIntoAnObstacle(&sawObstacle));
    EXPECT_TRUE(sawObstacle);
    EXPECT_FLOAT_EQ(Runner().GameSpeed, 0.0f);
    EXPECT_FALSE(Player().GetGameObject().ActiveSelf());
    // The removal gets one more frame to complete before the obstacles are counted.
    Frame();
    EXPECT_TRUE(LiveObstacles().empty());
    // Clouds carry no Obstacle: they stay, and stay put.
    engine::GameObject& clouds = Runner().spawnerCloud->GetGameObject();
    // The checks below use the first cloud, and front() on an empty list is undefined, so the test
    // stops here if there is none.
    ASSERT_FALSE(clouds.Children().empty());
    // Position and score are noted after the game over, so the second that follows must change
    // neither if the world has really stopped.
    const float cloudX = clouds.Children().front()->GetTransform().Position().x;
    const float score = Runner().score;
    Run(1.0f);
    EXPECT_FLOAT_EQ(clouds.Children().front()->GetTransform().Position().x, cloudX);
    EXPECT_FLOAT_EQ(Runner().score, score);
    EXPECT_TRUE(LiveObstacles().empty()) << "the spawners are off";
    const engine::Color backdrop = Screen().panelLoseBG->GetColor();  // the layout's dim colour
    // The tolerance is one step of an 8-bit colour channel. The blue value 0x2A is 42, so about
    // 0.165 is expected.
    EXPECT_NEAR(backdrop.a, 0.62f, 1 / 255.0f);
    EXPECT_NEAR(backdrop.b, 0x2A / 255.0f, 1 / 255.0f);
}

TEST_F(RunnerTest, ReplayStartsMovingAtOnceFromTheInitialSpeed) {
    OpenRunner();
    TapAt(kOpenGround);
    Run(1.0f);
    const float grown = Runner().GameSpeed;
    // The speed must have grown first; otherwise finding the initial speed after the replay would
    // not show that it was reset.
    EXPECT_GT(grown, Runner().initialGameSpeed);
    ASSERT_TRUE(RunIntoAnObstacle());
    // The replay button is tapped only after the lose panel has had its full time to appear.
    Run(Endless::kLoseShowTime);
    Tap("Endless/btnReplay");
    Run(0.2f);  // the button's press animation
    EXPECT_FALSE(Screen().panelLose->ActiveSelf());
    EXPECT_TRUE(Runner().isStarted);
    // The speed starts growing again as soon as the replay begins, so it is compared with a small
    // margin and not exactly.
    EXPECT_NEAR(Runner().GameSpeed, Runner().initialGameSpeed, 0.05f);
    EXPECT_TRUE(Player().GetGameObject().ActiveSelf());
    Run(0.5f);
    EXPECT_GT(Runner().score, 2.0f) << "without waiting for a tap";
}

TEST_F(RunnerTest, BackGoesToLevelSelectAndTakesTheRunnerAway) {
    OpenRunner();
    Tap("Endless/btnBack");
    Run(1.0f);
    EXPECT_EQ(UI().CurrentScreenName(), "SelectLevel");
    EXPECT_EQ(DinoGameController::Instance, nullptr);
    // The screen's handle to the runner reads as empty once the object has been destroyed, so it
    // is tested like a pointer.
    EXPECT_FALSE(Screen().dinoObject);
}

TEST_F(RunnerTest, OpeningTheScreenAgainReplacesTheRunner) {
    OpenRunner();
    // This raw pointer serves only for comparing addresses. The object behind it is gone after the
    // screen opens again, so it must not be dereferenced.
    engine::GameObject* first = Screen().dinoObject.Get();
    Screen().OnOpen();
    Frame();
    ASSERT_NE(DinoGameController::Instance, nullptr);
    EXPECT_NE(Screen().dinoObject.Get(), first);
    EXPECT_EQ(&DinoGameController::Instance->GetGameObject(), Screen().dinoObject.Get());
    // A single child means that the old runner was removed and not left beside the new one.
    EXPECT_EQ(Screen().levelPlayEndless->GetGameObject().Children().size(), 1u);
}

TEST_F(RunnerTest, TheMainMenuOffersTheRunnerOnceEveryLevelIsPassed) {
    StartOnMainMenu();
    EXPECT_FALSE(MainMenu::instance->btnEndless->ActiveSelf());
    LocalStorage::SetIsPassedAllLevel(true);
    // The menu decides whether to show the button when it opens, so it is opened again after the
    // flag has changed.
    MainMenu::instance->OnOpen();
    ASSERT_TRUE(MainMenu::instance->btnEndless->ActiveSelf());
    Tap("MainMenu/btnEndless");
    Run(1.0f);
    EXPECT_EQ(UI().CurrentScreenName(), "Endless");
    EXPECT_NE(DinoGameController::Instance, nullptr);
    EXPECT_FALSE(UI().coinGroup->ActiveSelf());
}

TEST_F(RunnerTest, ASpawnerWithNoTemplatesIsLoggedAndStaysOff) {
    // This test's own copy of the runner, with the obstacle spawner's list emptied.
    fs::remove(assetRoot / "Endless");
    // Working on a full copy keeps the edit below away from the source assets.
    fs::copy(testsupport::SourceDir() / "assets/Endless", assetRoot / "Endless",
             fs::copy_options::recursive);
    std::string runner = testsupport::ReadFile(assetRoot / "Endless/DinoGame.json");
    const size_t at = runner.find("\"_templates\"");
    ASSERT_NE(at, std::string::npos);
    // The text from the first opening bracket after the key to the first closing one is replaced,
    // so a list such as [a, b] becomes []. This relies on the entries holding no closing bracket
    // of their own.
    const size_t open = runner.find('[', at), close = runner.find(']', at);
    runner.replace(open, close - open + 1, "[]");
    testsupport::WriteFile(assetRoot / "Endless/DinoGame.json", runner);
    // A prefab parsed earlier in the same process could still be cached, and the runner would then
    // be built with its templates intact.
    engine::Prefab::ClearCache();

    // Capturing starts before the runner is opened, so a warning given while it loads is caught as
    // well as one given during the run.
    engine::LogCapture log;
    OpenRunner();
    TapAt(kOpenGround);
    Run(3.0f);
    EXPECT_TRUE(Runner().spawnerObstacle->GetGameObject().Children().empty());
    EXPECT_TRUE(Runner().isStarted) << "the run goes on";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "SpawnerObstacle"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has no templates"));
}
