// The play screen's presses and panels, and the UI root's fade and coin pulse, in the game scene.

#include <string>
#include <vector>

#include "core/LocalStorage.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/GameController.h"
#include "gameplay/IPlayScreen.h"
#include "gameplay/Level.h"
#include "services/Bridge.h"
#include "tests/levelflow/LevelFlowScene.h"
#include "ui/GamePlay.h"
#include "ui/UIController.h"

// Drives the play screen through its click handlers, then reads back stored counts, button
// visibility and positions, and times the UI root's fade and coin pulse. The base fixture supplies
// the running scene, with the "Full" fixture installed as level 5 before the scene starts. Stored
// counts are set before the code that shows them, and time moves only through Frame and Run, so a
// check straight after a click sees what the handler did without any frame passing. Two
// parameterised suites reuse the scene: one hides boosters and compares row positions, the other
// measures rectangles at two screen sizes.
class GamePlayTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        UseLevel(5, "Full");
        StartOnMainMenu();
    }
    // Counts by each trap's own active flag. The tests read 3 as an untouched level and 0 as one
    // the power has cleared.
    int ActiveTraps() const {
        int count = 0;
        for (engine::GameObject* trap : CurrentLevel().traps)
            count += trap->ActiveSelf() ? 1 : 0;
        return count;
    }
};

TEST_F(GamePlayTest, LastPowerIsSpentAndTheButtonTurnsToVideo) {
    LocalStorage::SetNumberOfPower(1);
    PlayLevel(5);
    Frame();
    EXPECT_TRUE(Screen().powerNumber->ActiveSelf());
    EXPECT_FALSE(Screen().powerVideo->ActiveSelf());
    Screen().OnClickPower();
    // No frame has run since the click, so the count and the swap from number to video icon must
    // both happen inside the handler.
    EXPECT_EQ(LocalStorage::NumberOfPower(), 0);
    EXPECT_FALSE(Screen().powerNumber->ActiveSelf());
    EXPECT_TRUE(Screen().powerVideo->ActiveSelf());
    EXPECT_TRUE(Screen().powerVideoSuggest->ActiveSelf());
    EXPECT_FALSE(Screen().btnPower->ActiveSelf());
    EXPECT_FALSE(Screen().btnPowerSuggest->ActiveSelf());
    // 0.3 s is 18 frames. The traps are checked only after this wait, unlike the count and the
    // buttons above.
    Run(0.3f);
    EXPECT_EQ(ActiveTraps(), 0);
    EXPECT_FALSE(Screen().btnPower->ActiveSelf());
}

// Presses the same button twice with no power in store, first with the local reward withheld and
// then with it granted, so the two halves differ only in the reward.
TEST_F(GamePlayTest, PowerWithoutCountsCostsAVideoAndNothingWhenItIsNotWatched) {
    LocalStorage::SetNumberOfPower(0);
    PlayLevel(5);
    Frame();
    Bridge::Instance()->isLocalRewardGrantedAtOnce = false;
    Screen().OnClickPower();
    Run(0.3f);
    // An unrewarded press must leave all three traps standing and the button still on offer for
    // another try.
    EXPECT_EQ(ActiveTraps(), 3);
    EXPECT_TRUE(Screen().btnPower->ActiveSelf());
    Bridge::Instance()->isLocalRewardGrantedAtOnce = true;
    Screen().OnClickPower();
    Run(0.3f);
    EXPECT_EQ(ActiveTraps(), 0);
    // The rewarded power is used up by the press itself, so the stored count reads 0 and not 1.
    EXPECT_EQ(LocalStorage::NumberOfPower(), 0);
}

TEST_F(GamePlayTest, HintIsFreeAndItsButtonsStayHidden) {
    LocalStorage::SetNumberOfHint(2);
    PlayLevel(5);
    Frame();
    Screen().OnClickHint();
    // The count stays at 2 because using a hint takes nothing from the store; only the used flag
    // and the two buttons change.
    EXPECT_EQ(LocalStorage::NumberOfHint(), 2);
    EXPECT_TRUE(Level::IsUsedHint());
    EXPECT_FALSE(Screen().btnHint->ActiveSelf());
    EXPECT_FALSE(Screen().btnHintSuggest->ActiveSelf());
    // A second of frames gives later updates of the screen the chance to bring the button back,
    // which must not happen.
    Run(1.0f);
    EXPECT_FALSE(Screen().btnHint->ActiveSelf());
}

TEST_F(GamePlayTest, PressesWhileTheLevelEndsAreDropped) {
    LocalStorage::SetNumberOfPower(3);
    LocalStorage::SetNumberOfMagnet(3);
    PlayLevel(5);
    Frame();
    // No frame runs between the loss and the presses, so the handlers must refuse from the moment
    // DOLose returns, not from the next tick.
    Controller().DOLose();
    Screen().OnClickPower();
    Screen().OnClickMagnet();
    Screen().OnClickHint();
    Screen().OnClickSkip();
    EXPECT_EQ(LocalStorage::NumberOfPower(), 3);
    EXPECT_EQ(LocalStorage::NumberOfMagnet(), 3);
    EXPECT_FALSE(Level::IsUsedHint());
    EXPECT_EQ(ActiveTraps(), 3);
}

TEST_F(GamePlayTest, HelpPanelSlidesOnceAndHidingTwiceDoesNothing) {
    PlayLevel(5);
    engine::RectTransform* frame = Screen().frameSuggestHelp->GetComponent<engine::RectTransform>();
    // Read from the screen, not written as a number, so the test follows the panel's resting place
    // if the layout moves.
    const float hidden = Screen().defaultSuggestHelpPosY;
    // The panel starts hidden, so this first hide must leave it hidden and not start a slide that
    // would disturb the show below.
    Screen().HideSuggestHelp();
    EXPECT_FALSE(Screen().suggestHelp->ActiveSelf());
    Screen().ShowSuggestHelp();
    Run(0.35f);
    // After 21 frames the panel is above its hidden position. This height is the lower bound for
    // the next check: a second show that restarted the slide would drop the panel below it and
    // fail.
    const float midway = frame->AnchoredPosition().y;
    EXPECT_GT(midway, hidden);
    Screen().ShowSuggestHelp();  // already showing: the slide goes on from where it is
    Frame();
    EXPECT_GE(frame->AnchoredPosition().y, midway);
    Run(0.25f);
    EXPECT_FLOAT_EQ(frame->AnchoredPosition().y, GamePlay::kSuggestHelpShownY);
    Screen().HideSuggestHelp();
    Run(0.3f);
    EXPECT_FLOAT_EQ(frame->AnchoredPosition().y, hidden);
    EXPECT_FALSE(Screen().suggestHelp->ActiveSelf());
}

// Leaving has two stages: the flags are cleared in the click, while the level object still exists,
// and the level goes only during the half second of frames that follows.
TEST_F(GamePlayTest, BackClearsTheBoosterFlagsBeforeTheCurtainCloses) {
    PlayLevel(5);
    Frame();
    Controller().UsePower();
    Controller().isPlayLevelByAd = true;
    Screen().OnClickBack();
    EXPECT_FALSE(Level::IsUsedPower());
    EXPECT_FALSE(Controller().isPlayLevelByAd);
    EXPECT_NE(Controller().currentLevel, nullptr);
    Run(0.5f);
    EXPECT_EQ(Controller().currentLevel, nullptr);
    EXPECT_EQ(UI().CurrentScreenName(), "SelectLevel");
}

TEST_F(GamePlayTest, FadeSwapsUnderTheOpaqueCurtain) {
    engine::Image& curtain = *UI().fadeScreenImage;
    // An alpha is never negative, so -1 marks a callback that has not run yet.
    float alphaAtSwap = -1.0f;
    UI().StartFadeScreen([&] { alphaAtSwap = curtain.GetAlpha(); });
    EXPECT_TRUE(curtain.GetGameObject().ActiveSelf());
    // The timeline, counted from the start: at 0.4 s the swap has not run, by 0.5 s it has run at
    // alpha 1, at 0.85 s the curtain is still active, and by 0.95 s it is switched off. Changing
    // the fade's durations means moving these waits too.
    Run(0.4f);
    EXPECT_LT(alphaAtSwap, 0.0f);
    Run(0.1f);
    EXPECT_FLOAT_EQ(alphaAtSwap, 1.0f);
    Run(0.35f);
    EXPECT_TRUE(curtain.GetGameObject().ActiveSelf());
    Run(0.1f);
    EXPECT_FALSE(curtain.GetGameObject().ActiveSelf());
}

TEST_F(GamePlayTest, CoinPulseCreditsAtOnceAndShowsTheNumberAtItsMidpoint) {
    LocalStorage::SetNumberOfCoin(40);
    // Draws the stored 40 into the label, which the check for "40" after the credit relies on.
    Controller().OnUpdateCoinText();
    bool isDone = false;
    UI().StartScaleCoin(50, [&isDone] { isDone = true; });
    // 40 + 50 = 90 is in the store before any frame runs, while the label keeps "40" until the
    // pulse's midpoint. Anything needing the true balance during the pulse must therefore read the
    // store, not the label.
    EXPECT_EQ(LocalStorage::NumberOfCoin(), 90);
    EXPECT_TRUE(UI().isFlyingCoin);
    EXPECT_EQ(UI().coinText->GetText(), "40");
    // After 9 frames the label has changed but the callback has not run; 6 more frames finish the
    // pulse, call back and clear the flying flag.
    Run(0.15f);
    EXPECT_EQ(UI().coinText->GetText(), "90");
    EXPECT_FALSE(isDone);
    Run(0.1f);
    EXPECT_TRUE(isDone);
    EXPECT_FALSE(UI().isFlyingCoin);
}

// --- Booster rows ---

struct RowCase {
    // Becomes the ending of the test's name, so it must be unique in the suite and hold only
    // characters that googletest accepts in names.
    const char* name;
    // Skip is not put in this list by the cases below, and the test's restoring loop relies on
    // that.
    std::vector<Booster> hidden;
    std::vector<float> rowX;    // the shown buttons of the bottom row, left to right
    std::vector<float> panelX;  // the same on the help panel
};

class BoosterRowTest : public GamePlayTest, public ::testing::WithParamInterface<RowCase> {
protected:
    // Leaves out inactive buttons and keeps the order of the arguments, so comparing the result
    // checks both how many buttons show and where they stand. A hidden button's leftover position
    // does not count.
    static std::vector<float> ShownX(std::initializer_list<engine::GameObject*> row) {
        std::vector<float> xs;
        for (engine::GameObject* button : row)
            if (button->ActiveSelf())
                xs.push_back(button->GetComponent<engine::RectTransform>()->AnchoredPosition().x);
        return xs;
    }
    std::vector<float> RowX() const {
        return ShownX({Screen().btnHint, Screen().btnPower, Screen().btnMagnet, Screen().btnSkip});
    }
    std::vector<float> PanelX() const {
        return ShownX({Screen().btnHintSuggest, Screen().btnPowerSuggest, Screen().btnMagnetSuggest,
                       Screen().btnSkipSuggest});
    }
};

TEST_P(BoosterRowTest, HiddenBoostersLeaveNoGapAndShowingThemRestoresTheRow) {
    const RowCase& c = GetParam();
    PlayLevel(5);
    Frame();
    for (Booster booster : c.hidden)
        Screen().SetBoosterShown(booster, false);
    EXPECT_EQ(RowX(), c.rowX);
    EXPECT_EQ(PanelX(), c.panelX);
    // Shows all three, not just those the case hid, so showing a booster that is already visible
    // must also leave the row unchanged.
    for (Booster booster : {Booster::Hint, Booster::Power, Booster::Magnet})
        Screen().SetBoosterShown(booster, true);
    EXPECT_EQ(RowX(), (std::vector<float>{-360, -120, 120, 360}));
    EXPECT_EQ(PanelX(), (std::vector<float>{-330, -110, 110, 330}));
}

// The expected positions centre n buttons on 0 with a step of 240 in the row and 220 on the panel.
// Three buttons give -240, 0, 240; two give -120, 120; one stands at 0.
INSTANTIATE_TEST_SUITE_P(
    Shown, BoosterRowTest,
    ::testing::Values(
        RowCase{"All", {}, {-360, -120, 120, 360}, {-330, -110, 110, 330}},
        RowCase{"NoTraps", {Booster::Power}, {-240, 0, 240}, {-220, 0, 220}},
        RowCase{"MagnetUsed", {Booster::Magnet}, {-240, 0, 240}, {-220, 0, 220}},
        RowCase{"Tutorial", {Booster::Hint, Booster::Power}, {-120, 120}, {-110, 110}},
        RowCase{"SkipOnly", {Booster::Hint, Booster::Power, Booster::Magnet}, {0}, {0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamePlayTest, SpendingABoosterClosesTheRowUpAroundIt) {
    LocalStorage::SetNumberOfPower(1);
    PlayLevel(5);
    Frame();
    // Spending the only power hides its button, and the three left move from the four-button
    // places to -240, 0 and 240 within the click, since no frame runs before the checks.
    Screen().OnClickPower();
    auto x = [](engine::GameObject* button) {
        return button->GetComponent<engine::RectTransform>()->AnchoredPosition().x;
    };
    EXPECT_EQ(x(Screen().btnHint), -240.0f);
    EXPECT_EQ(x(Screen().btnMagnet), 0.0f);
    EXPECT_EQ(x(Screen().btnSkip), 240.0f);
}

// Padding only adds a leading zero, so 9 becomes "09" and 0 becomes "00", while 123 keeps its
// three digits.
TEST(BridgeLevelNumber, HasAtLeastTwoDigits) {
    struct Case {
        int level;
        const char* text;
    };
    for (const Case c : {Case{9, "09"}, Case{10, "10"}, Case{0, "00"}, Case{123, "123"}})
        EXPECT_EQ(Bridge::LevelNumber(c.level), c.text);
}

// The play screen's layout at a phone size and on a tall screen: nothing cut off by the screen's
// edges, and no button or caption under another.
class PlayScreenLayoutTest : public LevelFlowTest,
                             public ::testing::WithParamInterface<engine::Vec2> {
protected:
    void SetUp() override {
        // Must come before StartOnMainMenu, because the UI and render systems take the size while
        // the scene is being built.
        screenSize = GetParam();
        LevelFlowTest::SetUp();
        UseLevel(5, "Full");
        StartOnMainMenu();
        PlayLevel(5);
    }
    static engine::Rect RectOf(engine::GameObject& object) {
        return object.GetComponent<engine::RectTransform>()->ScreenRect();
    }
    // Allows half a pixel for rounding: on a 540-pixel screen a right edge at 540.4 passes and one
    // at 540.6 fails.
    bool IsOnScreen(const engine::Rect& rect) const {
        constexpr float kPixel = 0.5f;
        return rect.x >= -kPixel && rect.y >= -kPixel && rect.Max().x <= screenSize.x + kPixel &&
               rect.Max().y <= screenSize.y + kPixel;
    }
};

TEST_P(PlayScreenLayoutTest, TheHelpPanelShowsWholeAndNoneOfItsButtonsCoversAnother) {
    Screen().ShowSuggestHelp();
    // Lets the slide finish, so the rectangles are measured at the panel's resting place.
    Run(0.6f);
    std::vector<engine::GameObject*> buttons;
    for (engine::GameObject* child : Screen().frameSuggestHelp->Children())
        if (child->GetComponent<engine::Button>()) buttons.push_back(child);
    // Stops the test here on a wrong count, because the loops below would pass without checking
    // anything if the list were empty.
    ASSERT_EQ(buttons.size(), 5u) << "four boosters and \"Don't show again\"";
    for (engine::GameObject* button : buttons) {
        SCOPED_TRACE(button->Name());
        EXPECT_TRUE(IsOnScreen(RectOf(*button)));
        for (engine::GameObject* other : buttons) {
            if (other == button) continue;
            EXPECT_FALSE(RectOf(*button).Overlaps(RectOf(*other))) << other->Name();
        }
    }
    const engine::Rect frame = RectOf(*Screen().frameSuggestHelp);
    // The frame's own bottom strip may run off the screen; its contents may not.
    for (engine::GameObject* child : Screen().frameSuggestHelp->Children())
        EXPECT_LE(RectOf(*child).Max().y, screenSize.y + 0.5f) << child->Name();
    EXPECT_GE(frame.y, 0.0f);
}

// The bonus level shows the UI root's coin counter where the store button was; the caption
// makes room for it and still reads whole.
TEST_P(PlayScreenLayoutTest, CaptionsReadWholeBesideTheCoinCounter) {
    // The scene is already running, but copying a fixture also clears the prefab cache, so the
    // loads below read these files.
    UseBonusLevel(1, "Bonus");
    UseChallengeLevel(2, "Plain");
    Controller().LoadLevelBonus();
    Run(0.2f);
    engine::Text& caption = *Screen().textLevel;
    EXPECT_EQ(caption.GetText(), "Level Bonus");
    // The overlap check means something only while the counter is really on screen, parents
    // included.
    ASSERT_TRUE(UI().coinGroup->ActiveInHierarchy());
    const engine::Rect captionRect = RectOf(caption.GetGameObject());
    EXPECT_FALSE(captionRect.Overlaps(RectOf(*UI().coinGroup)));
    EXPECT_FALSE(captionRect.Overlaps(RectOf(*Screen().btnBack)));
    // The whole text fits its rect (it is drawn centred in it, on one line).
    const float pixelsPerUnit = screenSize.x / 1080.0f;
    // The preferred size is in layout units and the rectangle in pixels. At 540 pixels wide the
    // factor is 0.5, so a text of 600 units needs 300 pixels.
    EXPECT_LE(caption.PreferredSize().x * pixelsPerUnit, captionRect.width + 0.5f);

    Controller().LoadLevelChallenge(2);
    Run(0.2f);
    EXPECT_EQ(caption.GetText(), "Challenge 2");
}

INSTANTIATE_TEST_SUITE_P(Screens, PlayScreenLayoutTest,
                         ::testing::Values(engine::Vec2{540, 960}, engine::Vec2{1080, 2340}),
                         [](const ::testing::TestParamInfo<engine::Vec2>& info) {
                             // The casts drop the decimal point, which a test name may not
                             // contain: 540 by 960 becomes "540x960".
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });
