// The daily reward calendar in the real game: one claim per local calendar day, in order, the
// cycle restart, the close-time claim, the badge, and stored day stamps that cannot be trusted.

#include "core/LocalStorage.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "meta/DailyReward.h"
#include "meta/DailyRewardItem.h"
#include "meta/ItemSkin.h"
#include "meta/StoreController.h"
#include "tests/daily/DailyScene.h"
#include "ui/MainMenu.h"
#include "ui/UIController.h"

namespace {

constexpr const char* kBadge = "MainMenu/btnDailyReward/Badge";

class DailyRewardTest : public DailyTest {
protected:
    DailyReward& Popup() const { return *DailyReward::instance; }
    DailyRewardItem& Cell(int day) const { return *Popup().rewards.at(day - 1); }
    // A cell whose button object has no Button component counts as not pressable.
    bool IsPressable(int day) const {
        auto* button = Cell(day).button->GetComponent<engine::Button>();
        return button && button->IsInteractable();
    }
    void OpenPopup() {
        Menu().OnClickBtnDailyReward();
        Run(0.6f);
    }
    MainMenu& Menu() const { return *MainMenu::instance; }
    // A later day: the main menu's own check (every 3 s while it is shown) sees it.
    void MoveTo(const std::string& localDateTime) {
        // The clock runs on during the 3.1 s, just long enough for one check to fall due, so the
        // test ends up about three seconds past the time given. Starting from 23:59:57 would
        // already cross midnight.
        SetNow(localDateTime);
        Run(3.1f);
    }
};

}  // namespace

TEST_F(DailyRewardTest, FreshInstallOffersDayOneOnceWithItsBadge) {
    SetNow("2024-05-07T10:00:00");
    StartOnMainMenu();
    EXPECT_TRUE(IsShown(kBadge));
    OpenPopup();
    EXPECT_TRUE(IsPressable(1));
    EXPECT_FALSE(IsPressable(2));
    EXPECT_TRUE(Cell(1).unclaimedAvailableObj->ActiveSelf());

    const int coins = LocalStorage::NumberOfCoin();
    Press("DailyReward/Day1");
    EXPECT_EQ(LocalStorage::NumberOfCoin(), coins + Cell(1).coinAmount);
    EXPECT_EQ(StoredInt("LastReward"), 1);
    EXPECT_EQ(StoredText("LastRewardTime"), "2024-05-07T00:00:01.0000000");
    EXPECT_FALSE(IsShown(kBadge));
    EXPECT_FALSE(IsPressable(1));

    // Neither the cell nor the record takes a second claim that day.
    engine::LogCapture log;
    Cell(1).ClaimPrize();
    // Changing availableReward and calling the popup directly goes past the cell, so the popup has
    // to refuse by itself and log the error.
    Popup().availableReward = 0;
    Popup().ClaimPrize(Cell(1));
    EXPECT_TRUE(log.ContainsText("Error! The player is trying to claim the same reward twice."));
    EXPECT_EQ(LocalStorage::NumberOfCoin(), coins + Cell(1).coinAmount);
    EXPECT_EQ(StoredInt("LastReward"), 1);
}

TEST_F(DailyRewardTest, ClaimsAtOneMinuteToMidnightAndJustAfterBothSucceed) {
    SetNow("2024-05-07T23:59:00");
    StartOnMainMenu();
    OpenPopup();
    Press("DailyReward/Day1");
    ASSERT_EQ(StoredInt("LastReward"), 1);

    MoveTo("2024-05-07T23:59:56");  // checked at 23:59:59: the next day has not come yet
    EXPECT_FALSE(IsShown(kBadge));
    EXPECT_FALSE(IsPressable(2));
    // Two claims a little over a minute apart are both valid, since the calendar day is what
    // counts: a stamp of 00:00:01 on 7 May lets the next cell open from 00:00:01 on 8 May.
    MoveTo("2024-05-08T00:00:02");
    EXPECT_TRUE(IsShown(kBadge));
    EXPECT_TRUE(IsPressable(2));
    const int hints = LocalStorage::NumberOfHint();
    Press("DailyReward/Day2");
    EXPECT_EQ(StoredInt("LastReward"), 2);
    EXPECT_EQ(LocalStorage::NumberOfHint(), hints + Cell(2).hintAmount);
    EXPECT_EQ(StoredText("LastRewardTime"), "2024-05-08T00:00:01.0000000");
}

// One saved state and clock time, with what the menu must make of them on start. The what text
// goes into the failure messages.
struct StoredCase {
    const char* what;
    int lastReward;
    const char* stamp;
    const char* now;
    int available;        // the cell that may be claimed, or the last claimed when none waits
    bool isWaiting;       // a cell can be claimed now (and the badge says so)
    const char* restamp;  // what the stamp reads afterwards
};

class StoredRewardTest : public DailyRewardTest,
                         public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredRewardTest, TheStoredDayDecidesTheCellThatWaits) {
    const StoredCase& c = GetParam();
    // The record has to be stored before the menu starts, because the check made at the start is
    // what reads it. The popup is never opened here.
    Store("LastReward", c.lastReward);
    Store("LastRewardTime", c.stamp);
    SetNow(c.now);
    StartOnMainMenu();
    EXPECT_EQ(Popup().availableReward, c.available) << c.what;
    EXPECT_EQ(IsShown(kBadge), c.isWaiting) << c.what;
    EXPECT_EQ(IsPressable(c.available), c.isWaiting) << c.what;
    EXPECT_EQ(StoredText("LastRewardTime"), c.restamp) << c.what;
}

// Days away are not skipped: three days after day 2, day 3 waits. After day 7 the cycle restarts
// at 1. A stamp that does not parse lets the next cell be claimed and is left as it is. Of these
// rows, only the clock set back rewrites the stamp, to the current day, and no cell becomes
// claimable.
INSTANTIATE_TEST_SUITE_P(
    Days, StoredRewardTest,
    ::testing::Values(StoredCase{"claimed today", 2, "2024-05-07T00:00:01.0000000",
                                 "2024-05-07T22:00:00", 2, false, "2024-05-07T00:00:01.0000000"},
                      StoredCase{"three days away after day 2", 2, "2024-05-07T00:00:01.0000000",
                                 "2024-05-10T09:00:00", 3, true, "2024-05-07T00:00:01.0000000"},
                      StoredCase{"the day after the last cell", 7, "2024-05-07T00:00:01.0000000",
                                 "2024-05-08T09:00:00", 1, true, "2024-05-07T00:00:01.0000000"},
                      StoredCase{"the clock set back a day", 3, "2024-05-08T00:00:01.0000000",
                                 "2024-05-07T09:00:00", 3, false, "2024-05-07T00:00:01.0000000"},
                      StoredCase{"a stamp that does not parse", 3, "yesterday",
                                 "2024-05-07T09:00:00", 4, true, "yesterday"}));

TEST_F(DailyRewardTest, ClockSetBackThenForwardClaimsTheNextDayOnly) {
    Store("LastReward", 3);
    Store("LastRewardTime", "2024-05-20T00:00:01.0000000");
    SetNow("2024-05-07T09:00:00");
    StartOnMainMenu();
    OpenPopup();
    EXPECT_FALSE(IsPressable(3));
    EXPECT_FALSE(IsPressable(4));
    // The start pulled the stamp of 20 May back to 7 May, so day 4 opens on 8 May. With the old
    // stamp it would stay shut until 21 May.
    MoveTo("2024-05-08T00:00:02");
    EXPECT_TRUE(IsPressable(4));
}

TEST_F(DailyRewardTest, ClosingOnTheCalendarClaimsAndOnTheQuestsTabDoesNot) {
    SetNow("2024-05-07T10:00:00");
    StartOnMainMenu();
    OpenPopup();
    Press("DailyReward/Quests");
    Press("DailyReward/btnClose");
    Run(0.5f);
    // Leaving from the quests tab keeps day 1 unclaimed, so it is still waiting at the second
    // opening.
    EXPECT_EQ(StoredInt("LastReward"), 0);

    OpenPopup();  // opens on the calendar tab
    EXPECT_TRUE(Popup().IsCalendarTabOn());
    Press("DailyReward/btnClose");
    // Read before any game time runs: the claim is made as the close button is pressed, not once
    // the popup has gone.
    EXPECT_EQ(StoredInt("LastReward"), 1);
    Run(0.5f);
    EXPECT_EQ(UI().OpenPopupNames().size(), 0u);
}

TEST_F(DailyRewardTest, ACellGrantsOnlyItsFirstAmount) {
    Store("LastReward", 1);
    Store("LastRewardTime", "2024-05-06T00:00:01.0000000");
    SetNow("2024-05-07T10:00:00");
    StartOnMainMenu();
    // With both amounts set on one cell, the two hints are granted and the 500 coins are not, so
    // hints come ahead of coins.
    Cell(2).hintAmount = 2;
    Cell(2).coinAmount = 500;
    const int coins = LocalStorage::NumberOfCoin();
    const int hints = LocalStorage::NumberOfHint();
    OpenPopup();
    Press("DailyReward/Day2");
    EXPECT_EQ(LocalStorage::NumberOfHint(), hints + 2);
    EXPECT_EQ(LocalStorage::NumberOfCoin(), coins);
}

class SkinCellTest : public DailyRewardTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SkinCellTest, TheSkinCellGrantsAPoolSkinOrNothingWhenThePoolIsEmpty) {
    const bool isPoolEmpty = GetParam();
    Store("LastReward", 6);
    Store("LastRewardTime", "2024-05-06T00:00:01.0000000");
    SetNow("2024-05-07T10:00:00");
    StartOnMainMenu();
    ASSERT_NE(StoreController::instance, nullptr);
    std::vector<ItemSkin*> pool = StoreController::instance->GetAllItemAvailableForRandom();
    ASSERT_FALSE(pool.empty());
    if (isPoolEmpty) {
        // An unlocked item no longer belongs to the random pool, so unlocking the whole list
        // empties it.
        for (ItemSkin* item : pool)
            item->SetIsUnlock(true);
        // The cell may already have picked a skin during the start. The flag and the reference are
        // both cleared so that opening the popup makes it pick again, this time from an empty
        // pool.
        Cell(7).hasPickedSkin = false;  // as a cell that picks only now
        Cell(7).itemSkinReward = {};
    }
    OpenPopup();
    // Taken before the press, so the checks after the claim look at the very skin the cell was
    // offering.
    ItemSkin* picked = Cell(7).itemSkinReward.Get();
    EXPECT_EQ(picked == nullptr, isPoolEmpty);
    EXPECT_EQ(Cell(7).rewardSkinObj->ActiveSelf(), !isPoolEmpty);
    Press("DailyReward/Day7");
    EXPECT_EQ(StoredInt("LastReward"), 7);  // counted as claimed either way
    if (picked) {
        EXPECT_TRUE(picked->IsUnlock());
        EXPECT_TRUE(picked->IsInUse());
    }
}

// The value false keeps the pool as the game sets it up; true empties it first.
INSTANTIATE_TEST_SUITE_P(Pool, SkinCellTest, ::testing::Values(false, true));
