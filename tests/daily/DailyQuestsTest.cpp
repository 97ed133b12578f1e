// The daily quests in the real game: level play advances them as it happens, a claimed row
// fills the trophy bar, trophies pay once at their thresholds, and a new calendar day resets it
// all.

#include "core/LocalStorage.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "gameplay/GameController.h"
#include "meta/DailyQuestController.h"
#include "meta/DailyQuestItemView.h"
#include "meta/DailyQuestTrophy.h"
#include "meta/DailyReward.h"
#include "tests/daily/DailyScene.h"
#include "ui/MainMenu.h"
#include "ui/UIController.h"

namespace {

class DailyQuestsTest : public DailyTest {
protected:
    DailyQuestController& Quests() const { return *DailyReward::instance->quests; }
    DailyQuestItemView& Row(DailyQuestType type) const {
        for (DailyQuestItemView* row : Quests().quests)
            if (row->Type == type) return *row;
        // Throwing fails the test at once; there is no row that a reference could be returned to.
        throw std::runtime_error("no quest row of that type");
    }
    void OpenQuests() {
        MainMenu::instance->OnClickBtnDailyReward();
        Run(0.6f);
        Press("DailyReward/Quests");
    }
    // Plays level 2 in both cases, so a test has to supply it first with UseLevel. A skip and a
    // win end the level by different routes, which the quest counters tell apart.
    void WinLevel(bool isSkip) {
        PlayLevel(2);
        if (isSkip) {
            Controller().SkipLevel();
        } else {
            ReachGoal();
        }
        Run(0.1f);
    }
};

}  // namespace

TEST_F(DailyQuestsTest, WinsPassesAndHintsAdvanceTheirQuestsAsTheyHappen) {
    UseLevel(2, "Plain");
    LocalStorage::SetCurrentLevelID(2);
    SetNow("2024-05-07T10:00:00");
    StartOnMainMenu();
    WinLevel(false);
    EXPECT_EQ(DailyQuestController::AmountWinLevel(), 1);
    EXPECT_EQ(DailyQuestController::AmountPassLevel(), 1);
    WinLevel(true);  // a skipped level is passed, not won
    EXPECT_EQ(DailyQuestController::AmountWinLevel(), 1);
    EXPECT_EQ(DailyQuestController::AmountPassLevel(), 2);
    PlayLevel(2);
    Controller().ShowHint();
    EXPECT_EQ(DailyQuestController::AmountUseHint(), 1);

    // The rows show the counters they follow.
    Quests().Init();
    // Init has just brought the counters into the rows. One hint completes this quest, while one
    // win does not complete the other, so that row still offers its go button.
    DailyQuestItemView& hint = Row(DailyQuestType::UseTheHint);
    EXPECT_EQ(hint.earned, 1);
    EXPECT_TRUE(hint.CanClaim());
    EXPECT_TRUE(hint._btnClaim->ActiveSelf());
    DailyQuestItemView& win = Row(DailyQuestType::WinTheGame);
    EXPECT_EQ(win.earned, 1);
    EXPECT_TRUE(win._btnGoto->ActiveSelf());
    // The fill is the share of the quest done: an _amount of 4 would give 0.25 after one win.
    EXPECT_FLOAT_EQ(win._progressImage->FillAmount(), 1.0f / static_cast<float>(win._amount));
}

TEST_F(DailyQuestsTest, ClaimedRowsFillTheTrophyBarAndEachTrophyPaysOnce) {
    SetNow("2024-05-07T10:00:00");
    StartOnMainMenu();
    OpenQuests();
    DailyQuestItemView& login = Row(DailyQuestType::LoginToTheGame);
    ASSERT_TRUE(login.CanClaim());  // a login is always done
    EXPECT_TRUE(IsShown("DailyReward/Quests/Badge"));

    DailyQuestTrophy& first = *Quests().trophies.front();
    // Guards the test's own premise: the login points must reach the first trophy, or the claim
    // below could not open it.
    ASSERT_LE(first._point, login._pointEarned);
    EXPECT_FALSE(first.CanClaim());
    login.OnClaimButtonClick();
    login.OnClaimButtonClick();  // a claimed row pays no more points
    EXPECT_EQ(DailyQuestController::TrophyPointEarned(), login._pointEarned);
    EXPECT_TRUE(login._btnTick->ActiveSelf());
    // The bar is full at 100 points, so a row worth 20 would fill it to 0.2.
    EXPECT_FLOAT_EQ(Quests()._trophyFillImage->FillAmount(), login._pointEarned / 100.0f);
    EXPECT_TRUE(first.CanClaim());
    EXPECT_FALSE(Quests().trophies.back()->CanClaim());

    const int coins = LocalStorage::NumberOfCoin();
    // Both clicks land before any game time runs, so the second one comes while the first payment
    // may still be under way. One payment must result.
    first.OnTrophyClick();
    first.OnTrophyClick();
    Run(2.0f);
    EXPECT_EQ(LocalStorage::NumberOfCoin(), coins + first._coinEarn);
    EXPECT_FALSE(first.CanClaim());
    EXPECT_FALSE(IsShown("DailyReward/Quests/Badge"));  // nothing is left to claim
}

TEST_F(DailyQuestsTest, ANewCalendarDayResetsOnceAndCountsItsOwnProgress) {
    UseLevel(2, "Plain");
    SetNow("2024-05-07T23:59:00");
    StartOnMainMenu();
    OpenQuests();
    // The stamp holds the day at 00:00:01, whatever the hour, so the next reset falls due at
    // 00:00:01 on 8 May.
    EXPECT_EQ(StoredText("LastQuestTime"), "2024-05-07T00:00:01.0000000");
    Row(DailyQuestType::LoginToTheGame).OnClaimButtonClick();
    WinLevel(false);
    ASSERT_EQ(DailyQuestController::AmountWinLevel(), 1);

    SetNow("2024-05-07T23:59:59");
    // No game time runs between setting the clock and Init, so this is still 7 May, one second
    // before midnight.
    Quests().Init();  // later the same day keeps everything
    EXPECT_EQ(DailyQuestController::AmountWinLevel(), 1);
    EXPECT_TRUE(Row(DailyQuestType::LoginToTheGame).IsClaim());

    SetNow("2024-05-08T00:00:02");
    WinLevel(false);  // the first win of the new day resets yesterday's first, then counts
    // This shows the order inside the win: without a reset the count would be 2, and with a reset
    // after counting it would be 0.
    EXPECT_EQ(DailyQuestController::AmountWinLevel(), 1);
    EXPECT_EQ(DailyQuestController::TrophyPointEarned(), 0);
    EXPECT_FALSE(Row(DailyQuestType::LoginToTheGame).IsClaim());
    EXPECT_EQ(StoredText("LastQuestTime"), "2024-05-08T00:00:01.0000000");
    Quests().Init();
    // A second Init on the same day must not reset again, or the win just counted would be lost.
    EXPECT_EQ(DailyQuestController::AmountWinLevel(), 1);
}

TEST_F(DailyQuestsTest, GoAndPlayLeavesTheMenuForTheCurrentLevel) {
    UseLevel(3, "Plain");
    LocalStorage::SetCurrentLevelID(3);
    SetNow("2024-05-07T10:00:00");
    StartOnMainMenu();
    OpenQuests();
    Row(DailyQuestType::WinTheGame).OnGotoButtonClick();
    // Gives the change from menu to level time to finish before the screen, level and popups are
    // read.
    Run(1.2f);
    EXPECT_EQ(UI().CurrentScreenName(), "GamePlay");
    EXPECT_EQ(Controller().currentLevelID, 3);
    EXPECT_TRUE(UI().OpenPopupNames().empty());
}
