// The UI root in the real game scene: the rate and gift triggers, the coin counter's tap and
// press animation, the reward fly and the pulse, and the popups the state dump lists.

#include <algorithm>
#include <string>
#include <vector>

#include "app/Game.h"
#include "core/EventDispacher.h"
#include "core/EventName.h"
#include "core/LocalStorage.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PointerState.h"
#include "engine/scene/GameObject.h"
#include "engine/scenerender/Camera.h"
#include "engine/scenerender/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "gameplay/GameController.h"
#include "tests/levelflow/LevelFlowScene.h"
#include "ui/BasePopup.h"
#include "ui/FlyViewManager.h"
#include "ui/ObjFly.h"
#include "ui/ParticleMask.h"
#include "ui/UIController.h"

namespace {

// A popup that counts how often a trigger opened it.
class CountingPopup : public BasePopup {
public:
    using BasePopup::OnOpen;
    // The count rises before the base opens the popup, so a test can check how often a trigger
    // fired alongside the isActive flag that the base keeps.
    void OnOpen() override {
        ++opens;
        BasePopup::OnOpen();
    }
    int opens = 0;
};

class UIRootTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        StartOnMainMenu();
    }
    // A popup named `name` under the layout's popup root.
    // A counting stand-in takes the name of the layout's popup, which steps aside.
    CountingPopup* AddPopup(const std::string& name) {
        if (engine::GameObject* real = UI().FindView(name)) real->SetName(name + " (layout)");
        engine::GameObject* object = scene->CreateObject(name, &UI().popupRoot->GetGameObject());
        return object->AddComponent<CountingPopup>();
    }
    std::string CoinText() const { return UI().coinText->GetText(); }
    double Now() const { return scene->GetClock().Time(); }
    int Voices(const std::string& clip) const {
        int count = 0;
        for (const auto& voice : audio->Playing())
            count += voice.clip == clip ? 1 : 0;
        return count;
    }
};

// --- Rate and gift triggers ---

struct RateCase {
    const char* name;
    int currentLevelID;  // already advanced past the level just won
    // The rate level stored before the check; 0 stands for a player who has not been asked yet.
    int rateLevel;
    bool isRated;
    bool opens;
    // The stored level after the check: the level just won when the popup opens, otherwise the
    // same value as before.
    int rateLevelAfter;
};

class RateTriggerTest : public UIRootTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RateTriggerTest, OpensAfterLevels11_15_50OnceEach) {
    const RateCase& c = GetParam();
    CountingPopup* rate = AddPopup("RatePopup");
    LocalStorage::SetRateLevel(c.rateLevel);
    LocalStorage::SetIsRated(c.isRated);
    Controller().currentLevelID = c.currentLevelID;
    UI().CheckRatePopup();
    EXPECT_EQ(rate->opens, c.opens ? 1 : 0);
    EXPECT_EQ(rate->isActive, c.opens);
    EXPECT_EQ(LocalStorage::RateLevel(), c.rateLevelAfter);
    UI().CheckRatePopup();  // the same win again never reopens it
    EXPECT_EQ(rate->opens, c.opens ? 1 : 0);
}

// Each refused case has its own reason: 11 is already stored, 12 and 10 are not rate levels, the
// rated flag is set, or the stored 50 is above the 15 just won. Won10 and Won12 also catch a check
// that is off by one level.
INSTANTIATE_TEST_SUITE_P(Wins, RateTriggerTest,
                         ::testing::Values(RateCase{"Won11", 12, 0, false, true, 11},
                                           RateCase{"Won15", 16, 11, false, true, 15},
                                           RateCase{"Won50", 51, 15, false, true, 50},
                                           RateCase{"Won11AgainAfterAsking", 12, 11, false, false,
                                                    11},
                                           RateCase{"Won12", 13, 0, false, false, 0},
                                           RateCase{"Won10", 11, 0, false, false, 0},
                                           RateCase{"AlreadyRated", 16, 0, true, false, 0},
                                           RateCase{"AskedLaterAlready", 16, 50, false, false, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIRootTest, RateTriggerWithoutAPopupStillRecordsTheLevel) {
    Controller().currentLevelID = 12;
    UI().CheckRatePopup();
    EXPECT_EQ(LocalStorage::RateLevel(), 11);
}

TEST_F(UIRootTest, GiftOpensAQuarterSecondAfterAListedLevelOnce) {
    ASSERT_EQ(UI().listLevelShowGift, (std::vector<int>{8, 25, 45}));
    CountingPopup* gift = AddPopup("GiftPopup");
    LocalStorage::SetLastLevelShowGift(8);
    Controller().currentLevelID = 26;  // not listed
    UI().CheckGiftPopup();
    Run(0.5f);
    EXPECT_EQ(gift->opens, 0);
    Controller().currentLevelID = 25;
    UI().CheckGiftPopup();
    EXPECT_EQ(LocalStorage::LastLevelShowGift(), 25);
    Run(0.2f);
    EXPECT_EQ(gift->opens, 0);
    Run(0.1f);
    EXPECT_EQ(gift->opens, 1);
    UI().CheckGiftPopup();
    Run(0.5f);
    EXPECT_EQ(gift->opens, 1);
    Controller().currentLevelID = 8;  // listed, but below the one shown last
    UI().CheckGiftPopup();
    Run(0.5f);
    EXPECT_EQ(gift->opens, 1);
    EXPECT_EQ(LocalStorage::LastLevelShowGift(), 25);
}

// --- Coin counter ---

TEST_F(UIRootTest, CounterTapOpensTheCoinShopAfterThePressAnimation) {
    CountingPopup* shop = AddPopup("ShopCoinPopup");
    engine::Transform& counter = UI().coinGroup->GetTransform();
    const int voicesBefore = Voices("Sounds/button_main");
    Tap("UI/CoinGroup");
    EXPECT_EQ(Voices("Sounds/button_main"), voicesBefore + 1);
    Run(0.03f);
    EXPECT_GT(counter.LocalScale().x, 1.0f);  // growing towards 110 %
    Tap("UI/CoinGroup");                      // within 0.1 s: dropped, silent
    EXPECT_EQ(Voices("Sounds/button_main"), voicesBefore + 1);
    EXPECT_EQ(shop->opens, 0);
    Run(0.1f);
    EXPECT_EQ(shop->opens, 1);
    EXPECT_EQ(counter.LocalScale().x, 1.0f);
    Tap("UI/CoinGroup");  // the shop is open: nothing
    Run(0.15f);
    EXPECT_EQ(shop->opens, 1);
}

struct TapCase {
    const char* name;
    bool isFlying;
    bool isShopOpen;
    bool isStoreRandomItem;
    bool opens;
};

class CoinTapTest : public UIRootTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(CoinTapTest, ShopOpensOnlyWhenNothingHoldsIt) {
    const TapCase& c = GetParam();
    CountingPopup* shop = AddPopup("ShopCoinPopup");
    if (c.isShopOpen) shop->isActive = true;
    UI().isStoreRandomItem = [&c] { return c.isStoreRandomItem; };
    UI().isFlyingCoin = c.isFlying;
    UI().OnClickCoin();
    EXPECT_EQ(shop->opens, c.opens ? 1 : 0);
}

// Each blocked case raises exactly one flag, so dropping any one of the three conditions fails
// exactly one case.
INSTANTIATE_TEST_SUITE_P(States, CoinTapTest,
                         ::testing::Values(TapCase{"Idle", false, false, false, true},
                                           TapCase{"CoinsFlying", true, false, false, false},
                                           TapCase{"ShopOpen", false, true, false, false},
                                           TapCase{"StoreRandomItem", false, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Reward fly ---

class FlyTest : public UIRootTest {
protected:
    FlyViewManager& Fly() const { return *UI().flyViewManager; }
    // Runs frames, noting each icon when it appears and the text whenever it changes.
    void Watch(float seconds) {
        const double end = Now() + seconds;
        // The half frame of slack absorbs rounding in the summed clock. Without it, a time a hair
        // below the end would run one frame too many and upset the tight timing checks.
        while (Now() + kFrame / 2 < end) {
            Frame();
            Note();
        }
    }
    void Note() {
        // A reference tests false once its icon is gone, so it is checked before use. The pointers
        // collected in seen are raw; tests may read through them only while the icons are still
        // flying.
        for (const engine::Ref<ObjFly>& icon : Fly().listFlyObj)
            if (icon && std::find(seen.begin(), seen.end(), icon.Get()) == seen.end()) {
                seen.push_back(icon.Get());
                launchTimes.push_back(Now() - start);
            }
        // texts must never be empty here. StartFly puts the current text in first, so textTimes[0]
        // belongs to texts[1], the first change.
        if (CoinText() != texts.back()) {
            texts.push_back(CoinText());
            textTimes.push_back(Now() - start);
            // The number of icons still in the list when the text changed; 0 means the number
            // waited for the last landing.
            flyingLeftAtChange = Fly().listFlyObj.size();
        }
    }
    // The start time and first text are set before the launch, because both the completion
    // callback and Note() measure against them.
    void StartFly(int coins) {
        start = Now();
        texts = {CoinText()};
        UI().StartFlyViewCoin(engine::Vec2{0.0f, -2.0f}, coins, [this] {
            ++completions;
            completedAt = Now() - start;
        });
        // The first icon appears during the call itself, so it is noted here with a launch time of
        // 0 and not one frame late.
        Note();
    }
    double start = 0;
    std::vector<ObjFly*> seen;
    std::vector<double> launchTimes;
    std::vector<std::string> texts;
    std::vector<double> textTimes;
    // An impossible count, so a test that expects 0 fails if the text never changes.
    size_t flyingLeftAtChange = 99;
    int completions = 0;
    double completedAt = -1;
};

// Views that depend on the balance (the store's unlock button, the room's badge) listen to
// On_Coin_Changed: told the new balance at every credit or spend, a fly's at once, not on landing.
struct BalanceListener {
    std::vector<int> balances;
    void OnCoinChanged(int coins) { balances.push_back(coins); }
};

TEST_F(FlyTest, CoinChangesGoOutToTheListenersWithTheNewBalance) {
    LocalStorage::SetNumberOfCoin(40);
    BalanceListener view;
    const auto handler = Callback<int>::Bind(&view, &BalanceListener::OnCoinChanged);
    EventDispacher::AddListener(EventName::On_Coin_Changed, handler);
    Controller().OnCoinChanged(25, false);
    StartFly(3);
    EXPECT_EQ(view.balances, (std::vector<int>{65, 68}));
    Watch(1.5f);
    Controller().OnCoinChanged(-10, false);
    EventDispacher::RemoveListener(EventName::On_Coin_Changed, handler);
    Controller().OnCoinChanged(5, false);
    EXPECT_EQ(view.balances, (std::vector<int>{65, 68, 58}));
}

TEST_F(FlyTest, ThreeCoinsFlyThreeIconsAndTheNumberChangesWhenTheLastLands) {
    // The stored amount and the shown text are separate, so both are set to the same starting
    // value.
    LocalStorage::SetNumberOfCoin(40);
    UI().SetCoinText(40);
    StartFly(3);
    EXPECT_EQ(LocalStorage::NumberOfCoin(), 43);  // stored before anything flies
    EXPECT_TRUE(UI().isFlyingCoin);
    // Launches are due at 0, 0.03 and 0.06 s, so all three icons are out by 0.1 s and none has
    // landed.
    Watch(0.1f);
    ASSERT_EQ(seen.size(), 3u);
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i]->index, static_cast<int>(i));
        // A launch can only fall on a frame, hence a tolerance of one and a half frames.
        EXPECT_NEAR(launchTimes[i], 0.03 * static_cast<double>(i), 1.5 * kFrame);
    }
    // Brings the total to 0.55 s. The first icon has landed by then but the last has not, so the
    // text must still show the old amount.
    Watch(0.45f);
    EXPECT_EQ(CoinText(), "40");
    Watch(0.3f);
    EXPECT_EQ(texts, (std::vector<std::string>{"40", "43"}));
    EXPECT_EQ(flyingLeftAtChange, 0u);
    EXPECT_TRUE(Fly().listFlyObj.empty());
    const double landedAt = textTimes[0];
    EXPECT_GT(landedAt, 0.5 + 0.06);  // the last one starts its 0.5 s flight about 0.07 s in
    // Runs to 0.45 s after the landing, whatever has been watched so far. With a landing at 0.57 s
    // and 0.85 s gone, that leaves 0.17 s.
    Watch(static_cast<float>(landedAt + 0.45 - (Now() - start)));
    EXPECT_TRUE(UI().isFlyingCoin);
    EXPECT_EQ(completions, 0);
    // Now 0.55 s after the landing, past the half second for which the flying flag is held before
    // the completion runs.
    Watch(0.1f);
    EXPECT_FALSE(UI().isFlyingCoin);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt, landedAt + 0.5, 1.5 * kFrame);
    EXPECT_TRUE(UI().flyViewManager->GetGameObject().Children().empty());
}

TEST_F(FlyTest, IconsEndOnTheCounterIcon) {
    StartFly(1);
    Frame();
    Note();
    ASSERT_EQ(seen.size(), 1u);
    // The reference turns false when the icon is destroyed, so it can be tested after the landing,
    // where the raw pointer in seen could not.
    engine::Ref<ObjFly> icon(seen[0]);
    const engine::Vec2 target = ObjFly::WorldPositionOf(*UI().coinImage);
    // Stops just before the icon is removed. It may still be short of the target, so one world
    // unit of distance is allowed.
    Watch(0.49f);
    ASSERT_TRUE(icon);
    EXPECT_LT((icon->Position() - target).Length(), 1.0f);
    Watch(0.1f);
    EXPECT_FALSE(icon);
}

// No frame runs between the call and the check, so the first icon is measured at its starting
// point. The null completion also shows that the callback is optional.
TEST_F(FlyTest, AFlyFromAUIObjectStartsWhereItShows) {
    engine::GameObject* play = Find("MainMenu/btnPlay");
    ASSERT_NE(play, nullptr);
    const engine::Vec2 from = ObjFly::WorldPositionOf(*play);
    UI().StartFlyViewCoin(play, 2, nullptr);
    ASSERT_EQ(Fly().listFlyObj.size(), 1u);
    EXPECT_LT((Fly().listFlyObj[0]->Position() - from).Length(), 0.05f);
}

// The number of icons stops at eight however many coins are added. These icons count from 1, while
// the three-coin fly counts from 0, and the index decides which way an icon's path bends.
TEST_F(FlyTest, AHundredCoinsFlyEightIconsNumberedOneToEight) {
    StartFly(100);
    EXPECT_EQ(LocalStorage::NumberOfCoin(), 100);
    Watch(0.3f);
    ASSERT_EQ(seen.size(), 8u);
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i]->index, static_cast<int>(i) + 1);
    EXPECT_NEAR(launchTimes.back(), 7 * 0.03, 1.5 * kFrame);
    Watch(1.5f);
    // The number jumps once from 0 to 100; it does not count up with each landing.
    EXPECT_EQ(texts, (std::vector<std::string>{"0", "100"}));
    EXPECT_EQ(completions, 1);
}

// With no icon to wait for, the closing half second starts at once: the flag is still up at 0.1 s
// and down by 0.6 s.
TEST_F(FlyTest, NoCoinsLaunchNothingAndStillComplete) {
    StartFly(0);
    Watch(0.1f);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(UI().isFlyingCoin);
    Watch(0.5f);
    EXPECT_FALSE(UI().isFlyingCoin);
    EXPECT_EQ(completions, 1);
}

TEST_F(FlyTest, CounterTapsWhileCoinsFlyAreDropped) {
    CountingPopup* shop = AddPopup("ShopCoinPopup");
    StartFly(5);
    Tap("UI/CoinGroup");
    Run(0.3f);
    EXPECT_EQ(shop->opens, 0);
    EXPECT_FALSE(Game::Hooks().condition("coins idle").value());
    Run(1.2f);
    EXPECT_TRUE(Game::Hooks().condition("coins idle").value());
}

TEST_F(FlyTest, OverlappingCollectsEachWaitForEveryIconInFlight) {
    StartFly(8);
    Watch(0.3f);
    // The second collect has its own counter and does not use StartFly, which would reset the
    // start time and texts of the first.
    int secondDone = 0;
    UI().StartFlyViewCoin(engine::Vec2{1.0f, 0.0f}, 2, [&] { ++secondDone; });
    Watch(0.35f);  // the first collect's icons have landed, the second's are still flying
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(Fly().listFlyObj.empty());
    Watch(1.2f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(secondDone, 1);
    // Both amounts are kept, 8 + 2 = 10: the second collect adds to the stored total while the
    // first is still in the air.
    EXPECT_EQ(LocalStorage::NumberOfCoin(), 10);
    EXPECT_EQ(CoinText(), "10");
    EXPECT_FALSE(UI().isFlyingCoin);
}

TEST_F(FlyTest, AStraightFlightEndsOnItsPointOnce) {
    engine::GameObject* object = engine::Prefab::Instantiate(
        engine::Prefab::Load("UI/CoinFly"), *scene, &UI().flyViewManager->GetGameObject());
    ASSERT_NE(object, nullptr);
    auto* icon = object->GetComponent<ObjFly>();
    Frame();
    const engine::Vec2 from = icon->Position();
    const engine::Vec2 to = from + engine::Vec2{2.0f, 3.0f};
    int arrivals = 0;
    icon->FlyTo(to, 0.3f, [&] { ++arrivals; });
    Run(0.15f);
    const engine::Vec2 half = icon->Position();
    EXPECT_GT(half.x, from.x + 1.0f);  // ease-out: more than half way at half time
    EXPECT_LT(half.x, to.x);
    // 0.35 s in all, past the 0.3 s flight, so the arrival must have been reported once and not
    // again on the extra frames.
    Run(0.2f);
    EXPECT_LT((icon->Position() - to).Length(), 1e-3f);
    EXPECT_EQ(arrivals, 1);
    icon->FlySlowDownTo(from, 0.0f);  // no completion action; a zero flight only places it
    // No frame has run since the call, so a zero duration has to place the icon immediately.
    EXPECT_LT((icon->Position() - from).Length(), 1e-3f);
}

// The expected factor on the summed x values; its sign is the side to which the path bends.
struct CurveCase {
    int index;
    float side;
};

// ControlPoint is a static function of its arguments, so these cases need no game scene.
class ControlPointTest : public ::testing::TestWithParam<CurveCase> {};

// With these points x is 0.75 * (3 + 1) = 3, or -3 for odd indices, and y is 2 * (-3 + 6) / 3 = 2.
TEST_P(ControlPointTest, EvenIndicesBendOneWayOddOnesTheOther) {
    const engine::Vec2 origin{1.0f, -3.0f};
    const engine::Vec2 target{3.0f, 6.0f};
    const engine::Vec2 c = ObjFly::ControlPoint(origin, target, GetParam().index);
    EXPECT_FLOAT_EQ(c.x, GetParam().side * (target.x + origin.x));
    EXPECT_FLOAT_EQ(c.y, 2.0f * (origin.y + target.y) / 3.0f);
}

INSTANTIATE_TEST_SUITE_P(Indices, ControlPointTest,
                         ::testing::Values(CurveCase{0, 0.75f}, CurveCase{1, -0.75f},
                                           CurveCase{2, 0.75f}, CurveCase{7, -0.75f},
                                           CurveCase{8, 0.75f}));

// --- Pulse ---

TEST_F(UIRootTest, PulseTakesAFifthOfASecondAndChangesTheNumberAtItsMidpoint) {
    LocalStorage::SetNumberOfCoin(10);
    UI().SetCoinText(10);
    const double start = Now();
    double doneAt = -1;
    UI().StartScaleCoin(50, [&] { doneAt = Now() - start; });
    // 10 + 50 is stored at once; only the shown number waits for the midpoint.
    EXPECT_EQ(LocalStorage::NumberOfCoin(), 60);
    // 0.08 s lies just before the midpoint at 0.1 s, where the text is near its largest; the next
    // 0.05 s crosses it.
    Run(0.08f);
    EXPECT_EQ(CoinText(), "10");
    EXPECT_GT(UI().coinText->GetTransform().LocalScale().x, 1.1f);
    Run(0.05f);
    EXPECT_EQ(CoinText(), "60");
    EXPECT_TRUE(UI().isFlyingCoin);
    Run(0.1f);
    EXPECT_FALSE(UI().isFlyingCoin);
    EXPECT_NEAR(doneAt, 0.2, 1.5 * kFrame);
    EXPECT_EQ(UI().coinText->GetTransform().LocalScale().x, 1.0f);
}

// --- Popups in the state dump ---

TEST_F(UIRootTest, APopupIsListedFromOpenUntilItsBackgroundHasFaded) {
    CountingPopup* rate = AddPopup("RatePopup");
    auto isListed = [this] {
        const std::vector<std::string> names = UI().OpenPopupNames();
        return std::find(names.begin(), names.end(), "RatePopup") != names.end();
    };
    EXPECT_FALSE(isListed());
    rate->OnOpen();
    EXPECT_TRUE(isListed());
    EXPECT_TRUE(Game::Hooks().condition("popup RatePopup").value());
    // Lets the opening animation finish first, so the times below measure the closing alone.
    Run(0.6f);
    rate->OnClose();
    // The popup stays listed while its background fades: still there 0.2 s after OnClose, gone by
    // 0.3 s.
    Run(0.2f);
    EXPECT_TRUE(isListed());
    Run(0.1f);
    EXPECT_FALSE(isListed());
}

// --- Popup frame and particle mask ---

TEST_F(UIRootTest, ThePopupFrameTemplateOpensOverTheScreen) {
    engine::GameObject* object = engine::Prefab::Instantiate(
        engine::Prefab::Load("UI/PopupFrame"), *scene, &UI().popupRoot->GetGameObject());
    ASSERT_NE(object, nullptr);
    auto* popup = object->GetComponent<BasePopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->background, nullptr);
    ASSERT_NE(popup->container, nullptr);
    Frame();
    // A fresh instance starts closed, so being in the scene is not enough to be listed.
    EXPECT_TRUE(UI().OpenPopupNames().empty());
    popup->OnOpen();
    Run(0.6f);
    EXPECT_EQ(UI().OpenPopupNames(), (std::vector<std::string>{"PopupFrame"}));
    // The dim layer takes the press instead of the menu beneath it.
    const auto at = engine::UISystem::Current()->ScreenPositionOf("MainMenu/btnPlay");
    ASSERT_TRUE(at.has_value());
    // The hit may be any object inside the popup, so the test asks for a descendant and not for
    // one particular layer.
    EXPECT_TRUE(engine::UISystem::Current()->Raycast(*at)->GetGameObject().IsDescendantOf(object));
}

// Every layout's dim is the flat colour the old dim picture drew, and clears on closing.
TEST_F(UIRootTest, EveryPopupDimsToTheDimColourAndClearsOnClose) {
    constexpr engine::Color kDim{0x14 / 255.0f, 0x15 / 255.0f, 0x2A / 255.0f, 0.62f};
    constexpr float kLevel = 1 / 255.0f;
    std::vector<BasePopup*> popups;
    for (BasePopup* popup : BasePopup::All())
        if (popup->background) popups.push_back(popup);
    ASSERT_GE(popups.size(), 10u);
    for (BasePopup* popup : popups)
        popup->BasePopup::OnOpen(nullptr, nullptr);
    Run(0.6f);
    for (BasePopup* popup : popups) {
        SCOPED_TRACE(popup->GetGameObject().Name());
        const engine::Color shown = popup->background->GetColor();
        EXPECT_NEAR(shown.r, kDim.r, kLevel);
        EXPECT_NEAR(shown.g, kDim.g, kLevel);
        EXPECT_NEAR(shown.b, kDim.b, kLevel);
        EXPECT_NEAR(shown.a, kDim.a, kLevel);
        popup->BasePopup::OnClose(nullptr);
    }
    Run(0.3f);
    for (BasePopup* popup : popups) {
        SCOPED_TRACE(popup->GetGameObject().Name());
        EXPECT_EQ(popup->background->GetColor().a, 0.0f);
        EXPECT_FALSE(popup->isActive);
    }
}

TEST_F(UIRootTest, MaskedParticlesPlayOnlyInsideTheRectangle) {
    engine::GameObject* mask = scene->CreateObject("Mask", &UI().popupRoot->GetGameObject());
    mask->AddComponent<engine::RectTransform>(engine::RectTransformDef{.sizeDelta = {400, 400}});
    engine::GameObject* effect = scene->CreateObject("Glow");
    // The effect stays inactive until maskObject is set, so its components do not run a frame
    // without their mask.
    effect->SetActive(false);
    auto* particles = effect->AddComponent<engine::ParticleSystem>();
    auto* masked = effect->AddComponent<ParticleMask>();
    masked->maskObject = mask;
    effect->SetActive(true);
    Run(0.1f);
    const engine::Vec2 centre = ObjFly::WorldPositionOf(*mask);
    struct Step {
        engine::Vec2 offset;  // world units from the rectangle's centre
        bool isPlaying;
    };
    // 400 canvas units are 200 px at 540x960, 3.33 world units with an orthographic size of 8.
    for (const Step& step : {Step{{0, 0}, true}, Step{{1.5f, -1.5f}, true}, Step{{2.0f, 0}, false},
                             Step{{0, 0}, true}, Step{{0, 5.0f}, false}}) {
        // Half the side is about 1.67 world units, so 1.5 is inside on both axes and 2.0 is
        // outside. The return to the centre checks that stopped particles start again.
        effect->GetTransform().SetPosition(centre + step.offset);
        Frame();
        EXPECT_EQ(masked->isPlaying, step.isPlaying) << step.offset.x << ", " << step.offset.y;
        EXPECT_EQ(particles->IsPlaying(), step.isPlaying);
    }
}

}  // namespace
