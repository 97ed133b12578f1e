// What the composition root tells the host: script conditions, the state dump and the stored
// solution of the loaded level.

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "gameplay/GameController.h"
#include "gameplay/Level.h"
#include "tests/levelflow/LevelFlowScene.h"
#include "ui/UIController.h"

class CompositionTest : public LevelFlowTest {
protected:
    // A condition the game does not know gives an empty optional, not false. The check inside
    // makes such a name fail the test even when the caller expects false.
    bool Holds(std::string_view condition) {
        const std::optional<bool> value = hooks.condition(condition);
        EXPECT_TRUE(value.has_value()) << condition;
        return value.value_or(false);
    }
    // Starts from an empty object on each call, so no key from an earlier dump can linger.
    nlohmann::json State() {
        nlohmann::json state = nlohmann::json::object();
        hooks.fillState(state);
        return state;
    }

    // Fetched while the fixture is being constructed, before a test body starts the game, so the
    // hooks have to find the current screen and level when they are called.
    engine::GameHooks hooks = Game::Hooks();
};

TEST_F(CompositionTest, ConditionsAndStateFollowTheLevel) {
    UseLevel(4, "Plain");
    StartOnMainMenu();
    EXPECT_TRUE(Holds("screen MainMenu"));
    EXPECT_FALSE(Holds("level loaded"));
    EXPECT_FALSE(hooks.condition("weather sunny").has_value());
    nlohmann::json state = State();
    EXPECT_EQ(state["screen"], "MainMenu");
    EXPECT_TRUE(state["level"].is_null());
    EXPECT_TRUE(state["popups"].is_array());

    PlayLevel(4);
    EXPECT_TRUE(Holds("screen GamePlay"));
    EXPECT_TRUE(Holds("level loaded"));
    EXPECT_FALSE(Holds("level won"));
    state = State();
    // Compares the whole object, so a field added to the level dump has to be added here too.
    EXPECT_EQ(state["level"], (nlohmann::json{{"id", 4},
                                              {"asset", "Levels/Level_4"},
                                              {"kind", "normal"},
                                              {"isWin", false},
                                              {"isLose", false}}));

    Controller().DOLose();
    EXPECT_TRUE(Holds("level lost"));
    EXPECT_TRUE(Holds("coins idle"));
    // The coin animation makes the condition false and sets isFlyingCoin; 0.3 s is enough for it
    // to finish.
    UI().StartScaleCoin(10, nullptr);
    EXPECT_FALSE(Holds("coins idle"));
    EXPECT_TRUE(State()["isFlyingCoin"].get<bool>());
    Run(0.3f);
    EXPECT_TRUE(Holds("coins idle"));
}

TEST_F(CompositionTest, SolutionStepsAreTheLevelsStoredSwipes) {
    UseLevel(4, "Plain");
    UseLevel(5, "Hard");
    StartOnMainMenu();
    // An empty optional covers two cases: no level loaded, as here, and a loaded level with no
    // stored solution, as at the end.
    EXPECT_FALSE(hooks.solutionSteps().has_value());
    PlayLevel(4);
    const auto steps = hooks.solutionSteps();
    ASSERT_TRUE(steps.has_value());
    ASSERT_EQ(steps->size(), 1u);
    // Each step is a string holding its own JSON document, so it is parsed before its keys are
    // checked.
    const nlohmann::json step = nlohmann::json::parse(steps->front());
    EXPECT_TRUE(step.contains("swipe"));
    EXPECT_TRUE(step["world"].get<bool>());
    PlayLevel(5);  // a level without a stored solution
    EXPECT_FALSE(hooks.solutionSteps().has_value());
}

TEST_F(CompositionTest, ScreenPositionOfFindsShownButtons) {
    UseLevel(4, "Plain");
    StartOnMainMenu();
    EXPECT_TRUE(hooks.screenPositionOf("MainMenu/btnPlay").has_value());
    // A button on a screen that is not showing has no position. The same path gives one after the
    // level opens that screen.
    EXPECT_FALSE(hooks.screenPositionOf("GamePlay/btnHint").has_value());
    PlayLevel(4);
    Frame();
    const auto hint = hooks.screenPositionOf("GamePlay/btnHint");
    ASSERT_TRUE(hint.has_value());
    EXPECT_GT(hint->x, 0.0f);
    EXPECT_LT(hint->x, 540.0f);
}
