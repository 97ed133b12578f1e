// The main menu in the real game scene: start-up screen, Play, the coin-flight guard, the
// settings fan and the free-coins video.

#include <fstream>
#include <sstream>

#include "audio/SoundController.h"
#include "core/LocalStorage.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/GameController.h"
#include "services/Bridge.h"
#include "tests/levelflow/LevelFlowScene.h"
#include "ui/MainMenu.h"
#include "ui/SkeletonGraphic.h"
#include "ui/UIController.h"

// Menu() dereferences the MainMenu singleton, so a test may call it only after StartOnMainMenu has
// brought the scene up.
class MainMenuTest : public LevelFlowTest {
protected:
    MainMenu& Menu() const { return *MainMenu::instance; }
    // The file is read afresh on each call, so events written since the last look are included. A
    // file that does not exist yet gives an empty string, and a search in it finds nothing.
    std::string Analytics() const {
        std::ifstream in(dataDir / "analytics.jsonl");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

struct LaunchCase {
    bool isFirstOpen;
    const char* screen;
    bool isLevelLoaded;
};

class LaunchTest : public LevelFlowTest, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(LaunchTest, FirstLaunchPlaysLevelOneLaterLaunchesStopOnTheMenu) {
    const LaunchCase& c = GetParam();
    UseLevel(1, "Plain");
    // The flag is stored before StartGame because the launch itself picks the screen by it. Set
    // afterwards, it would change nothing this test looks at.
    LocalStorage::SetFirstOpen(c.isFirstOpen);
    StartGame();
    Run(3.5f);
    EXPECT_EQ(UI().CurrentScreenName(), c.screen);
    EXPECT_EQ(Controller().currentLevel != nullptr, c.isLevelLoaded);
}

INSTANTIATE_TEST_SUITE_P(Launches, LaunchTest,
                         ::testing::Values(LaunchCase{true, "GamePlay", true},
                                           LaunchCase{false, "MainMenu", false}));

TEST_F(MainMenuTest, PlayLoadsTheStoredLevelOnThePlayScreen) {
    UseLevel(6, "Plain");
    // The id is stored before the game starts and differs from level 1, so a Play that ignored the
    // stored value would show up in currentLevelID below.
    LocalStorage::SetCurrentLevelID(6);
    StartOnMainMenu();
    Menu().OnClickPlay();
    EXPECT_EQ(UI().CurrentScreenName(), "MainMenu");  // swapped under the curtain
    Run(1.0f);
    EXPECT_EQ(UI().CurrentScreenName(), "GamePlay");
    ASSERT_NE(Controller().currentLevel, nullptr);
    EXPECT_EQ(Controller().currentLevelID, 6);
}

TEST_F(MainMenuTest, CoinFlightBlocksPlayStoreSpinAndFreeCoinsOnly) {
    UseLevel(1, "Plain");
    StartOnMainMenu();
    // roomOpens adds up the ids it is given instead of counting calls: one call for room 1 gives
    // 1, while a second such call would give 2.
    int storeOpens = 0, spinOpens = 0, challengeOpens = 0, dailyOpens = 0, roomOpens = 0;
    MenuActions& actions = UI().menuActions;
    // These callbacks take the place of the menu's own actions, so a press that gets through is
    // only counted here.
    actions.openStore = [&](bool) { ++storeOpens; };
    actions.openSpin = [&] { ++spinOpens; };
    actions.openChallenge = [&] { ++challengeOpens; };
    actions.openDailyReward = [&] { ++dailyOpens; };
    actions.openRoom = [&](int id) { roomOpens += id; };
    const int coins = LocalStorage::NumberOfCoin();

    // Setting the flag by hand puts the menu in the state it has while coins fly, without needing
    // a real reward.
    UI().isFlyingCoin = true;
    // Play is pressed first, while no curtain is moving, so isFading staying false shows that the
    // press was refused. After the room button the curtain is closing, and the flag could no
    // longer tell the two apart.
    Menu().OnClickPlay();
    EXPECT_FALSE(UI().isFading);
    Menu().OnClickStore();
    Menu().OnClickSpin();
    Menu().OnClickCoinRewardVideo(50);
    Menu().OnClickChallenge();
    Menu().OnClickBtnDailyReward();
    Menu().OnClickBtnRoom();
    EXPECT_TRUE(UI().isFading);
    // The room callback runs only when the curtain has closed, so the counters are read after this
    // wait. The coin flag stays set until then, which keeps the whole batch under the guard.
    Run(0.5f);
    UI().isFlyingCoin = false;

    // Both counters start at 0 and only grow, so a sum of 0 means that neither was called.
    EXPECT_EQ(storeOpens + spinOpens, 0);
    EXPECT_EQ(LocalStorage::NumberOfCoin(), coins);
    EXPECT_EQ(Analytics().find("Get_50_Coin"), std::string::npos);
    EXPECT_EQ(challengeOpens, 1);
    EXPECT_EQ(dailyOpens, 1);
    EXPECT_EQ(roomOpens, 1);  // room 1, under the curtain
    EXPECT_EQ(UI().CurrentScreenName(), "MainMenu");
}

TEST_F(MainMenuTest, FreeCoinsEventIsSentWhetherOrNotTheVideoPays) {
    UseLevel(1, "Plain");
    StartOnMainMenu();
    const int coins = LocalStorage::NumberOfCoin();
    // With this off the video ends without a reward. The unpaid press has to come first: the paid
    // one leaves isFlyingCoin set, and that blocks further free-coin presses.
    Bridge::Instance()->isLocalRewardGrantedAtOnce = false;
    Menu().OnClickCoinRewardVideo(50);
    Run(1.5f);
    EXPECT_NE(Analytics().find("Get_50_Coin"), std::string::npos);
    EXPECT_EQ(LocalStorage::NumberOfCoin(), coins);

    Bridge::Instance()->isLocalRewardGrantedAtOnce = true;
    Menu().OnClickCoinRewardVideo(50);
    // No time passes between the press and this check, since the reward arrives within the call.
    // The balance is coins + 50 and not coins + 100 because the first press paid nothing.
    EXPECT_EQ(LocalStorage::NumberOfCoin(), coins + 50);
    EXPECT_TRUE(UI().isFlyingCoin);
}

TEST_F(MainMenuTest, SettingsPressedTwiceWithinTheFanTimeChangesItOnce) {
    UseLevel(1, "Plain");
    StartOnMainMenu();
    ASSERT_FALSE(Menu().listSettingButton.empty());
    engine::GameObject& first = *Menu().listSettingButton.front();
    // The collapsed fan hides its buttons by scaling them to zero, so the scale tells whether the
    // fan is open.
    EXPECT_FLOAT_EQ(first.GetTransform().LocalScale().x, 0.0f);

    Menu().OnClickSetting();
    Run(0.3f);
    Menu().OnClickSetting();  // ignored: the fan is still moving
    Run(0.3f);
    // By now 0.6 seconds have passed since the first press, and the fan has come to rest. Had the
    // second press counted, settingGroupShowing would have flipped back to false.
    EXPECT_TRUE(Menu().settingGroupShowing);
    EXPECT_FALSE(Menu().isPlaySettingAnim);
    EXPECT_NEAR(first.GetTransform().LocalScale().x, 1.0f, 1e-3f);

    // With the fan at rest a press is accepted again, and this one folds it back to zero scale.
    Menu().OnClickSetting();
    Run(0.6f);
    EXPECT_FALSE(Menu().settingGroupShowing);
    EXPECT_NEAR(first.GetTransform().LocalScale().x, 0.0f, 1e-3f);
}

TEST_F(MainMenuTest, ReopeningTheMenuShowsTheSettingsCollapsed) {
    UseLevel(1, "Plain");
    StartOnMainMenu();
    Menu().OnClickSetting();
    // The menu is closed 0.1 seconds into the fan's movement, so OnOpen has to clear a
    // half-finished animation and not just a settled state.
    Run(0.1f);
    Menu().OnClose();
    Menu().OnOpen();
    EXPECT_FALSE(Menu().settingGroupShowing);
    EXPECT_FALSE(Menu().isPlaySettingAnim);
    for (engine::GameObject* button : Menu().listSettingButton)
        EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, 0.0f) << button->Name();
    // The scale is checked again after half a second because a tween left over from the
    // interrupted fan would go on enlarging the button after the reset.
    Run(0.5f);
    EXPECT_FLOAT_EQ(Menu().listSettingButton.front()->GetTransform().LocalScale().x, 0.0f);
}

TEST_F(MainMenuTest, MusicAndSoundSwitchesFlipStoreAndChangeTheirFaces) {
    UseLevel(1, "Plain");
    StartOnMainMenu();
    SoundController& sound = *SoundController::instance;
    const std::string musicOn = Menu().musicImage->SpritePath().path;
    // The rest of the test relies on music starting switched on; otherwise the first click would
    // turn it on and each expectation would be reversed.
    EXPECT_EQ(musicOn, Menu().musicEnableSprite.path);

    Menu().OnClickMusic();
    EXPECT_FALSE(sound.MusicEnable());
    EXPECT_FALSE(LocalStorage::IsMusicEnable());
    EXPECT_EQ(Menu().musicImage->SpritePath(), Menu().musicDisableSprite);
    Menu().OnClickSound();
    EXPECT_FALSE(sound.SoundEnable());
    EXPECT_FALSE(LocalStorage::IsSoundEnable());
    EXPECT_EQ(Menu().soundImage->SpritePath(), Menu().soundDisableSprite);

    // The second click proves that the switch goes both ways: storage and sprite must return to
    // the enabled state.
    Menu().OnClickMusic();
    EXPECT_TRUE(LocalStorage::IsMusicEnable());
    EXPECT_EQ(Menu().musicImage->SpritePath(), Menu().musicEnableSprite);
}

TEST_F(MainMenuTest, LogoPlaysBeginThenLoopsIdle) {
    UseLevel(1, "Plain");
    StartOnMainMenu();
    // Reopening restarts the logo, so the times below count from this OnOpen, whatever was played
    // while the game started.
    Menu().OnClose();
    Menu().OnOpen();
    auto name = [&] {
        auto entry = Menu().logoAnim->AnimationState().GetCurrent(0);
        // Track 0 may have no entry. The empty name then fails the comparison, where reading
        // through a null entry would crash.
        return entry ? entry->AnimationName() : std::string();
    };
    EXPECT_EQ(name(), "empty");
    Run(0.3f);
    EXPECT_EQ(name(), "begin");
    Run(1.0f);
    EXPECT_EQ(name(), "idle");
    EXPECT_TRUE(Menu().logoAnim->AnimationState().GetCurrent(0)->Loop);
}

// Each icon button of the menu carries a short label saying what it opens; the labels read at a
// phone size and on a tall screen, on the screen and clear of every button, the title and each
// other — the settings fan included, fanned out.
class MainMenuLabelTest : public LevelFlowTest, public ::testing::WithParamInterface<engine::Vec2> {
protected:
    // Screen pixels per canvas unit of `text`.
    static float ScaleOf(const engine::Text& text) {
        // The rect's height on screen divided by its height in canvas units gives the scale: 50
        // units drawn 25 pixels tall give 0.5. The text's rect must therefore have a height other
        // than zero.
        const auto* rect = text.GetGameObject().GetComponent<engine::RectTransform>();
        return rect->ScreenRect().height / rect->Size().y;
    }
    // Where a label's text is drawn: its one line, as wide as the text, placed as it is aligned.
    static engine::Rect InkOf(const engine::Text& text) {
        const engine::Rect rect =
            text.GetGameObject().GetComponent<engine::RectTransform>()->ScreenRect();
        // With a rect 200 pixels wide at x = 0, a preferred width of 120 units and a scale of 0.5,
        // the ink is 60 pixels wide. It starts at 0 when left-aligned, otherwise at 100 - 30 = 70.
        // The height stays that of the whole rect.
        const float width = std::min(rect.width, text.PreferredSize().x * ScaleOf(text));
        const float x = text.Alignment() == engine::TextAnchor::MiddleLeft
                            ? rect.x
                            : rect.Center().x - width / 2;
        return {x, rect.y, width, rect.height};
    }
    static engine::Rect RectOf(engine::GameObject& object) {
        return object.GetComponent<engine::RectTransform>()->ScreenRect();
    }
};

TEST_P(MainMenuLabelTest, EveryIconButtonIsLabelledAndNothingOverlaps) {
    // The size is set before the start so that the scene is laid out for it from the beginning.
    screenSize = GetParam();
    StartOnMainMenu();
    MainMenu& menu = *MainMenu::instance;
    // The fan has to be open and at rest before anything is measured, because its buttons have
    // zero scale while it is folded.
    menu.OnClickSetting();
    Run(1.0f);
    struct Labelled {
        engine::GameObject* button;
        const char* label;
    };
    const Labelled buttons[] = {
        {menu.btnStore, "Store"},       {menu.btnRoom, "Rooms"},
        {menu.btnSpin, "Spin"},         {menu.btnChallenge, "Challenge"},
        {menu.btnDailyReward, "Daily"}, {menu.btnCoinRewardVideo, "Free coins"},
        {menu.btnSetting, "Settings"},  {menu.btnMusic, "Music"},
        {menu.btnSound, "Sound"},       {menu.btnPrivacyPolicy, "Privacy"},
    };
    // Labels must keep clear of all the rects gathered here. No button is left out for its own
    // label, so a label has to lie outside the very button it belongs to.
    std::vector<engine::Rect> solids{RectOf(*menu.btnPlay), RectOf(menu.logoAnim->GetGameObject())};
    if (auto* title = menu.logo->GetComponentInChildren<engine::Text>())
        solids.push_back(InkOf(*title));
    for (const Labelled& b : buttons)
        solids.push_back(RectOf(*b.button));
    // Each label is compared only with those already accepted and then added, so every pair is
    // tested once and no label meets itself.
    std::vector<engine::Rect> labels;
    for (const Labelled& b : buttons) {
        SCOPED_TRACE(b.label);
        auto* text = b.button->GetComponentInChildren<engine::Text>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetText(), b.label);
        const engine::Rect ink = InkOf(*text);
        EXPECT_GE(ink.x, 0.0f);
        EXPECT_LE(ink.Max().x, screenSize.x);
        EXPECT_LE(ink.Max().y, screenSize.y);
        // Readable: letters at least 18 px tall on the phone size, more on larger screens.
        EXPECT_GE(text->FontSize() * ScaleOf(*text), 18.0f * screenSize.x / 540.0f);
        for (const engine::Rect& solid : solids)
            EXPECT_FALSE(ink.Overlaps(solid))
                << ink.x << "," << ink.y << " " << ink.width << "x" << ink.height << " over "
                << solid.x << "," << solid.y << " " << solid.width << "x" << solid.height;
        for (const engine::Rect& other : labels)
            EXPECT_FALSE(ink.Overlaps(other));
        labels.push_back(ink);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MainMenuLabelTest,
                         ::testing::Values(engine::Vec2{540, 960}, engine::Vec2{1080, 2340}),
                         [](const ::testing::TestParamInfo<engine::Vec2>& info) {
                             // The name becomes, for example, 540x960. The cast to int matters
                             // because gtest allows only letters, digits and underscores in these
                             // names, while a float would print with a decimal point.
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });
