// The skin store in the real game scene: first-start defaults, the coin-priced draw and its
// price ladder, wearing from the store, and opening it over a level.

#include <algorithm>
#include <vector>

#include "core/LocalStorage.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/BodyPart.h"
#include "gameplay/Level.h"
#include "gameplay/Stickman.h"
#include "services/Bridge.h"
#include "tests/store/StoreFixture.h"
#include "ui/GamePlay.h"
#include "ui/UIController.h"

namespace {
// Follows the store from a fresh save to paid draws, checking coins, saved flags, the price label
// and the ragdoll behind the popup. Tests write saved flags before StartOnMainMenu, which loads
// them, and set coins afterwards. A draw takes its price at once, makes three steps of 0.15 s per
// locked item on the page, then unlocks and wears the winner.
const std::vector<std::string> kDefaults = {"ShopItem_0", "ShopHat_0", "ShopSkin_0"};
}

TEST_F(StoreTest, FreshInstallGivesEachTabItsFirstItemOnce) {
    StartOnMainMenu();
    for (const std::string& key : kDefaults) {
        EXPECT_TRUE(IsOwned(key)) << key;
        EXPECT_TRUE(IsWorn(key)) << key;
    }
    EXPECT_EQ(skinChanges, 2);  // hats and skins; the held item dresses nothing
    EXPECT_EQ(engine::Prefs::GetInt("IsInitializedDefaultSkinKey"), 1);
    // One worn item for each of the three tabs.
    ASSERT_EQ(Store().listItemInUse.size(), 3u);
    EXPECT_EQ(Store().ItemInUse(ItemSkinType::ShopHat)->key, "ShopHat_0");
}

TEST_F(StoreTest, LaterStartsKeepWhatIsWorn) {
    // Marks the defaults as already given, so this start counts as a later one and the worn flags
    // below are respected.
    engine::Prefs::SetInt("IsInitializedDefaultSkinKey", 1);
    for (const char* key : {"ShopHat_0", "ShopHat_4"})
        engine::Prefs::SetInt(std::string(key) + "_isUnlock", 1);
    engine::Prefs::SetInt("ShopHat_4_isInUse", 1);
    StartOnMainMenu();
    EXPECT_TRUE(IsWorn("ShopHat_4"));
    EXPECT_FALSE(IsWorn("ShopHat_0"));
    EXPECT_EQ(Store().ItemInUse(ItemSkinType::ShopHat)->HatID, 4);
    // A tab with nothing worn (a damaged save) puts its first item on, on its own tab.
    EXPECT_TRUE(IsWorn("ShopSkin_0"));
    EXPECT_TRUE(IsWorn("ShopHat_4"));
}

TEST_F(StoreTest, StoredFlagOfAnotherTypeReadsAsFalse) {
    engine::Prefs::SetString("ShopHat_2_isUnlock", "yes");
    engine::Prefs::SetFloat("ShopHat_3_isUnlock", 0.5f);
    StartOnMainMenu();
    EXPECT_FALSE(Item("ShopHat_2").IsUnlock());
    EXPECT_FALSE(Item("ShopHat_3").IsUnlock());
}

TEST_F(StoreTest, WearingAHatClearsOtherHatsAndDressesOnce) {
    StartOnMainMenu();
    Item("ShopHat_5").OnUnlock();
    // Startup has already counted its own changes; from zero, the count shows only what OnInUse
    // raises.
    skinChanges = 0;
    Item("ShopHat_5").OnInUse(false);
    EXPECT_TRUE(IsWorn("ShopHat_5"));
    EXPECT_FALSE(IsWorn("ShopHat_0"));
    EXPECT_TRUE(IsWorn("ShopSkin_0"));
    EXPECT_EQ(skinChanges, 1);
    Item("ShopItem_0").OnClick();  // worn already: nothing
    Item("ShopItem_1").Grant();
    EXPECT_EQ(skinChanges, 1);  // held items dress nothing
    EXPECT_TRUE(IsWorn("ShopItem_1"));
    EXPECT_FALSE(IsWorn("ShopItem_0"));
}

TEST_F(StoreTest, LockedCoinItemIsNotSoldByItself) {
    StartOnMainMenu();
    // Far more than a draw costs, so a refusal cannot be put down to a lack of coins.
    LocalStorage::SetNumberOfCoin(5000);
    Item("ShopHat_3").OnClick();
    EXPECT_FALSE(IsOwned("ShopHat_3"));
    EXPECT_EQ(LocalStorage::NumberOfCoin(), 5000);
}

// Five of the hats' first page owned: a draw over the four left.
TEST_F(StoreTest, DrawOverFourItemsTakesTwelveStepsAndWearsOneOfThem) {
    for (int i = 1; i <= 4; ++i)
        engine::Prefs::SetInt("ShopHat_" + std::to_string(i) + "_isUnlock", 1);
    StartOnMainMenu();
    LocalStorage::SetNumberOfCoin(1000);
    Popup().OnOpen(true);
    Run(0.6f);
    Store().OnClickUnlockRandom();
    // The first rung's 250 coins are taken when the draw starts. The balance is still 750 at the
    // end, which shows that the second press was not charged.
    EXPECT_EQ(LocalStorage::NumberOfCoin(), 750);
    Store().OnClickUnlockRandom();  // a draw is running: ignored
    Popup().OnClickClose();         // so is closing
    // 1.66 s is just past the 11th step at 1.65 s. The next 0.15 s reaches 1.81 s, past the 12th
    // and last step at 1.80 s.
    Run(0.15f * 11 + 0.01f);
    EXPECT_EQ(Store().countRandom, 11);
    EXPECT_TRUE(Popup().isRandomItem);
    EXPECT_TRUE(Store().frameRandom->ActiveSelf());
    Run(0.15f);
    EXPECT_EQ(Store().countRandom, 12);
    EXPECT_FALSE(Popup().isRandomItem);
    EXPECT_FALSE(Store().frameRandom->ActiveSelf());
    EXPECT_TRUE(Popup().isActive);
    EXPECT_EQ(LocalStorage::NumberOfCoin(), 750);
    // The winner is random, so the test collects which of hats 5 to 8 became owned and requires
    // exactly one.
    std::vector<std::string> won;
    for (int i = 5; i <= 8; ++i)
        if (IsOwned("ShopHat_" + std::to_string(i))) won.push_back("ShopHat_" + std::to_string(i));
    ASSERT_EQ(won.size(), 1u);
    EXPECT_TRUE(IsWorn(won[0]));
    EXPECT_EQ(Store().ItemInUse(ItemSkinType::ShopHat)->key, won[0]);
    // The counter picks the price of the next draw: rung 1 costs 250 and rung 2 costs 500.
    EXPECT_EQ(StoreController::UnlockRandomTimes(), 2);
    EXPECT_EQ(Store().unlockRandomPriceText->GetText(), "500");
}

TEST_F(StoreTest, LastRungKeepsItsPrice) {
    // Rung 9 is the top of the ladder. Its draw costs 3000, leaving 10000 - 3000 = 7000, and the
    // counter stays at 9 so the price does not move.
    engine::Prefs::SetInt(StoreController::UnlockRandomTimesKey, 9);
    StartOnMainMenu();
    LocalStorage::SetNumberOfCoin(10000);
    Popup().OnOpen(true);
    Run(0.6f);
    EXPECT_EQ(Store().unlockRandomPriceText->GetText(), "3000");
    Store().OnClickUnlockRandom();
    // Only ShopHat_0 is owned, which leaves 8 hats on the page: 8 x 3 = 24 steps, or 3.6 s, plus a
    // little spare.
    Run(0.15f * 24 + 0.1f);
    EXPECT_EQ(LocalStorage::NumberOfCoin(), 7000);
    EXPECT_EQ(StoreController::UnlockRandomTimes(), 9);
    EXPECT_EQ(Store().unlockRandomPriceText->GetText(), "3000");
}

TEST_F(StoreTest, TooFewCoinsOpenTheCoinShopAndSpendNothing) {
    StartOnMainMenu();
    // One coin short of the first rung's 250.
    LocalStorage::SetNumberOfCoin(249);
    Popup().OnOpen(true);
    Run(0.6f);
    Store().OnClickUnlockRandom();
    Run(0.6f);
    EXPECT_EQ(LocalStorage::NumberOfCoin(), 249);
    EXPECT_FALSE(Popup().isRandomItem);
    EXPECT_EQ(StoreController::UnlockRandomTimes(), 1);
    const auto popups = UI().OpenPopupNames();
    EXPECT_NE(std::find(popups.begin(), popups.end(), "ShopCoinPopup"), popups.end());
}

TEST_F(StoreTest, PageWithNothingLeftToDrawSpendsNothing) {
    // Together with the default ShopHat_0 these fill all nine cells of the hats' first page.
    for (int i = 1; i <= 8; ++i)
        engine::Prefs::SetInt("ShopHat_" + std::to_string(i) + "_isUnlock", 1);
    StartOnMainMenu();
    LocalStorage::SetNumberOfCoin(1000);
    Popup().OnOpen(true);
    Run(0.6f);
    auto* button = Store().btnUnlockRandom->GetComponent<engine::Button>();
    EXPECT_FALSE(button->IsInteractable());
    // Calling the handler directly bypasses the disabled button, so this checks that the
    // controller refuses the draw by itself.
    Store().OnClickUnlockRandom();
    Run(2.0f);
    EXPECT_EQ(LocalStorage::NumberOfCoin(), 1000);
    EXPECT_EQ(StoreController::UnlockRandomTimes(), 1);
}

TEST_F(StoreTest, StoreOverALevelHoldsTheRagdollAndGivesItBack) {
    UseLevel(1, "Dressed");
    StartOnMainMenu();
    PlayLevel(1);
    Run(1.5f);  // settled on its ground
    Level& level = CurrentLevel();
    // The collider loop further down would pass without checking anything if this list were empty.
    ASSERT_FALSE(level.listBoxCollider.empty());
    engine::Rigidbody2D* body = level.stickman->body->rb;
    Screen().OnClickStore();
    EXPECT_TRUE(Screen().isOpenStorePopup);
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_TRUE(UI().coinGroup->ActiveSelf());
    // Taken once the store holds the ragdoll, as the reference height that shows it has not sunk a
    // second later.
    const engine::Vec2 shin = level.stickman->leftLeg->rb->Position();
    Run(1.0f);
    // Still on its ground: the level keeps its colliders under the store.
    for (engine::BoxCollider2D* collider : level.listBoxCollider)
        EXPECT_TRUE(collider->IsEnabled());
    EXPECT_NEAR(level.stickman->leftLeg->rb->Position().y, shin.y, 0.05f);
    Popup().OnClickClose();
    Run(0.3f);
    EXPECT_FALSE(Screen().isOpenStorePopup);
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_FALSE(UI().coinGroup->ActiveSelf());

    // A ragdoll held in place until its first swipe is still held when the store closes.
    level.stickman->isLocked = true;
    // Here the body is already held before the store opens, so closing must restore that state
    // instead of always releasing it as in the first half.
    level.stickman->Freeze();
    Screen().OnClickStore();
    Run(1.0f);
    Popup().OnClickClose();
    Run(0.3f);
    EXPECT_TRUE(body->IsKinematic());
}

TEST_F(StoreTest, StoreFromTheMainMenuLeavesTheCounterAlone) {
    StartOnMainMenu();
    // Whatever the menu shows is taken as the reference. Over a level the store turns the counter
    // on and off, but from the menu it must not touch it.
    const bool shown = UI().coinGroup->ActiveSelf();
    Popup().OnOpen(true);
    Run(0.7f);
    EXPECT_EQ(UI().coinGroup->ActiveSelf(), shown);
    Popup().OnClickClose();
    Run(0.3f);
    EXPECT_EQ(UI().coinGroup->ActiveSelf(), shown);
    EXPECT_FALSE(Popup().isActive);
}

TEST_F(StoreTest, VideoItemIsWornOnlyWhenTheVideoPays) {
    StartOnMainMenu();
    Popup().OnOpen(true);
    Run(0.6f);
    // Only this flag differs between the two presses, so the payment alone decides whether the hat
    // is unlocked and worn.
    Bridge::Instance()->isLocalRewardGrantedAtOnce = false;
    Item("ShopHat_9").OnClick();
    EXPECT_FALSE(IsOwned("ShopHat_9"));
    Bridge::Instance()->isLocalRewardGrantedAtOnce = true;
    Item("ShopHat_9").OnClick();
    Run(0.1f);
    EXPECT_TRUE(IsOwned("ShopHat_9"));
    EXPECT_TRUE(IsWorn("ShopHat_9"));
}
