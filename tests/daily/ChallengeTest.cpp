// The challenge ladder in the real game: one rung a calendar day, replays, the countdown to
// midnight, gift boxes that pay once, and rungs whose level is missing.

#include <algorithm>

#include "core/LocalStorage.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/GameController.h"
#include "gameplay/Level.h"
#include "meta/ChallengeCellView.h"
#include "meta/ChallengeGift.h"
#include "meta/ChallengePopup.h"
#include "tests/daily/DailyScene.h"
#include "ui/MainMenu.h"

namespace {

constexpr const char* kBadge = "MainMenu/btnChallenge/Badge";

class ChallengeTest : public DailyTest {
protected:
    void SetUp() override {
        DailyTest::SetUp();
        // Days 1 to 4 get a level here. ARungWithoutItsLevelStaysLockedAndIsLogged relies on day 5
        // having none.
        for (int day = 1; day <= 4; ++day)
            UseChallengeLevel(day, "Plain");
    }
    ChallengePopup& Popup() const { return *ChallengePopup::instance; }
    // Days count from 1 and the vector from 0; at() throws for a day off the ladder.
    ChallengeCellView& Rung(int day) const { return *Popup().challenges.at(day - 1); }
    bool IsPlayable(int day) const {
        return Rung(day).button->GetComponent<engine::Button>()->IsInteractable();
    }
    bool IsCountingDown(int day) const { return Rung(day).remainingObj->ActiveSelf(); }
    void OpenLadder() {
        MainMenu::instance->OnClickChallenge();
        Run(0.6f);
    }
    // Plays the rung from the ladder and wins it.
    void PlayAndWin(int day) {
        // A failed ASSERT in this helper returns from the helper only; the calling test goes on
        // with its own checks.
        OpenLadder();
        Press("ChallengePopup/Rung" + std::to_string(day));
        ASSERT_NE(Controller().currentLevel, nullptr);
        ASSERT_TRUE(Controller().currentLevel->isLevelChallenge);
        EXPECT_EQ(Controller().CurrentChallengeLevelID(), day);
        ReachGoal();
        Run(0.2f);
    }
};

}  // namespace

TEST_F(ChallengeTest, FreshInstallOpensRungOneAndCountsDownToTheNext) {
    StartOnMainMenu();
    EXPECT_TRUE(IsShown(kBadge));
    SetNow("2024-05-07T10:00:00");
    Run(0.5f);  // the countdown then ticks in the middle of each second
    OpenLadder();
    EXPECT_TRUE(IsPlayable(1));
    EXPECT_FALSE(IsPlayable(2));
    EXPECT_TRUE(IsCountingDown(2));
    // The countdown ends at 23:59:59. The runs of 0.5 s and 0.6 s bring the clock to about
    // 10:00:01, which leaves 13:59:58.
    EXPECT_EQ(Rung(2).remainTimeText->GetText(), "13:59:58");
    Run(2.0f);
    // 10:00:03.1 now; the text ticks each second, whichever refresh came last.
    const std::string text = Rung(2).remainTimeText->GetText();
    EXPECT_TRUE(text == "13:59:56" || text == "13:59:55") << text;
    // The countdown belongs to the next rung alone; the one after it shows no time.
    EXPECT_FALSE(IsCountingDown(3));
}

TEST_F(ChallengeTest, APassOpensTheNextRungAtTheNextDaysStamp) {
    SetNow("2024-05-07T22:00:00");
    StartOnMainMenu();
    PlayAndWin(1);
    EXPECT_EQ(StoredInt("LastChallenge"), 1);
    // The stamp keeps the day of the win at a fixed 00:00:01, not the hour of 22:00. The next rung
    // is therefore open about two hours later here, not after 24 hours.
    EXPECT_EQ(StoredText("LastChallengeTime"), "2024-05-07T00:00:01.0000000");
    EXPECT_TRUE(IsPlayable(1));  // passed: replayable
    EXPECT_TRUE(Rung(1).passObj->ActiveSelf());
    EXPECT_FALSE(IsPlayable(2));
    EXPECT_TRUE(IsCountingDown(2));

    SetNow("2024-05-08T00:00:02");
    Popup().CheckChallenge(false);
    EXPECT_TRUE(IsPlayable(2));
    EXPECT_FALSE(Rung(2).passObj->ActiveSelf());
    EXPECT_TRUE(IsCountingDown(3));
    EXPECT_TRUE(Find(kBadge)->ActiveSelf());  // on the menu's button, for when it is back
}

TEST_F(ChallengeTest, ReplayingAnOldRungPassesTodaysRung) {
    Store("LastChallenge", 2);
    Store("LastChallengeTime", "2024-05-06T00:00:01.0000000");
    SetNow("2024-05-07T10:00:00");
    StartOnMainMenu();
    ASSERT_EQ(Popup().availableChallenge, 3);
    PlayAndWin(1);
    // The win counts for the waiting rung, whichever rung was played: with 2 stored and 3
    // available, winning rung 1 stores 3. Nothing waits after that, so the badge goes off.
    EXPECT_EQ(StoredInt("LastChallenge"), 3);
    EXPECT_FALSE(Find(kBadge)->ActiveSelf());
}

TEST_F(ChallengeTest, APassedRungsGiftPaysItsCoinsOnce) {
    Store("LastChallenge", 3);
    Store("LastChallengeTime", "2024-05-06T00:00:01.0000000");
    SetNow("2024-05-07T10:00:00");
    StartOnMainMenu();
    OpenLadder();
    ChallengeGift* gift = Rung(3).gift;
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->state, ChallengeGift::State::Unlock);
    ASSERT_NE(Rung(6).gift, nullptr);
    EXPECT_EQ(Rung(6).gift->state, ChallengeGift::State::Lock);

    const int coins = LocalStorage::NumberOfCoin();
    Press("ChallengePopup/Rung3/Gift");
    Run(1.0f);
    EXPECT_EQ(LocalStorage::NumberOfCoin(), coins);  // paid as the box opens, 1.6 s on
    // Called 1.0 s into the opening, before the payment at 1.6 s, this second collect must not add
    // a second payment.
    gift->Collect();
    Run(3.0f);
    EXPECT_EQ(LocalStorage::NumberOfCoin(), coins + gift->coinEarned);
    EXPECT_EQ(LocalStorage::ArrayChallengeGiftUnlock(), std::vector<int>{3});
    EXPECT_EQ(gift->state, ChallengeGift::State::Pass);
    // The rung is now in the stored list, so a further collect pays nothing, and a recheck of the
    // ladder keeps the gift at Pass instead of offering it again.
    gift->Collect();
    Popup().CheckChallenge(false);
    Run(3.0f);
    EXPECT_EQ(LocalStorage::NumberOfCoin(), coins + gift->coinEarned);
    EXPECT_EQ(gift->state, ChallengeGift::State::Pass);
}

// Each text is 23:59:59 less the given time: 12:34:56 leaves 11:25:03. RemainingText is static,
// and no scene is started for it.
TEST_F(ChallengeTest, TheCountdownReadsTheTimeToOneSecondBeforeMidnight) {
    for (auto [now, text] : {std::pair{"2024-05-07T23:59:58", "00:00:01"},
                             std::pair{"2024-05-07T00:00:00", "23:59:59"},
                             std::pair{"2024-05-07T12:34:56", "11:25:03"}}) {
        SetNow(now);
        EXPECT_EQ(ChallengeCellView::RemainingText(), text) << now;
    }
}

TEST_F(ChallengeTest, ARungWithoutItsLevelStaysLockedAndIsLogged) {
    Store("LastChallenge", 4);
    Store("LastChallengeTime", "2024-05-06T00:00:01.0000000");
    SetNow("2024-05-07T10:00:00");
    // The capture has to exist before the menu starts, because the missing level is logged during
    // that start.
    engine::LogCapture log;
    StartOnMainMenu();
    // Availability follows the stored record, so 4 passed gives 5 even when that rung has no
    // level.
    ASSERT_EQ(Popup().availableChallenge, 5);  // no LevelChallenge_5 in this asset root
    EXPECT_FALSE(IsPlayable(5));
    EXPECT_TRUE(Rung(5).lockObj->ActiveSelf());
    EXPECT_TRUE(log.ContainsText("LevelsChallenge/LevelChallenge_5"));
    // Calls the handler directly, past the disabled button, so the handler itself must refuse to
    // start a level.
    Rung(5).OnItemClick();
    EXPECT_EQ(Controller().currentLevel, nullptr);
}
