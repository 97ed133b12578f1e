/*
 * Keeps the day's quest counts and trophy points in prefs and shows them through the rows and
 * trophies of the quest tab. The counters are static and read from prefs on each use, while rows
 * and trophies are plain pointers whose null entries are skipped. Init and TriggerQuestAmount
 * apply the day rule before they use the numbers, then refresh the views and last the badge. That
 * order matters because a row judges its claim by the count it cached at its last UpdateUI.
 */
#include "meta/DailyQuestController.h"

#include <algorithm>
#include <cmath>

#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "meta/CalendarDay.h"
#include "meta/DailyQuestItemView.h"
#include "meta/DailyQuestTrophy.h"
#include "ui/UIWiring.h"

using engine::Prefs;

int DailyQuestController::AmountWinLevel() {
    return Prefs::GetInt(AmountWinLevelKey, 0);
}
void DailyQuestController::SetAmountWinLevel(int value) {
    Prefs::SetInt(AmountWinLevelKey, value);
}
int DailyQuestController::AmountPassLevel() {
    return Prefs::GetInt(AmountPassLevelKey, 0);
}
void DailyQuestController::SetAmountPassLevel(int value) {
    Prefs::SetInt(AmountPassLevelKey, value);
}
int DailyQuestController::AmountUseHint() {
    return Prefs::GetInt(AmountUseHintKey, 0);
}
void DailyQuestController::SetAmountUseHint(int value) {
    Prefs::SetInt(AmountUseHintKey, value);
}
int DailyQuestController::TrophyPointEarned() {
    return Prefs::GetInt(TrophyPointEarnedKey, 0);
}
void DailyQuestController::SetTrophyPointEarned(int value) {
    Prefs::SetInt(TrophyPointEarnedKey, value);
}
int DailyQuestController::TrophyPointClaim() {
    return Prefs::GetInt(TrophyPointClaimKey, 0);
}
void DailyQuestController::SetTrophyPointClaim(int value) {
    Prefs::SetInt(TrophyPointClaimKey, value);
}

// The login count is not stored, so a login row with a goal of 1 is claimable again as soon as it
// is refreshed after a reset.
int DailyQuestController::Amount(DailyQuestType type) {
    switch (type) {
        case DailyQuestType::LoginToTheGame:
            return 1;
        case DailyQuestType::WinTheGame:
            return AmountWinLevel();
        case DailyQuestType::UseTheHint:
            return AmountUseHint();
        case DailyQuestType::PassTheLevel:
            return AmountPassLevel();
    }
    return 0;
}

// Rows and trophies report their claims through this back pointer; without it a row's points would
// not reach the trophy bar.
void DailyQuestController::Awake() {
    for (DailyQuestItemView* row : quests)
        if (row) row->owner = this;
    for (DailyQuestTrophy* trophy : trophies)
        if (trophy) trophy->owner = this;
}

// --- The day rule ---

void DailyQuestController::Init() {
    ApplyDayRule();
    UpdateRows();
    UpdateTrophy();
    ShowHideNotification();
}

// Works in whole days since the stamp. A stamp of yesterday 00:00:01 read today at 09:00 is about
// 33 hours old, floor(33 / 24) = 1, and the day resets; read at 23:00 on its own day it gives 0
// and nothing changes.
void DailyQuestController::ApplyDayRule() {
    CalendarDay::Read stored = CalendarDay::Load(LastQuestTimeKey);
    if (stored.state == CalendarDay::Stored::Absent) {
        CalendarDay::StoreToday(LastQuestTimeKey);
        ResetDailyVariable();
        lastTime = CalendarDay::TodayStamp();
        return;
    }
    if (stored.state == CalendarDay::Stored::Day) lastTime = stored.stamp;
    // The absolute value makes a stamp a full day or more in the future reset as well, for
    // instance after the device clock was set back; otherwise the old counts would stay until that
    // date had passed.
    if (std::floor(std::abs(stored.HoursAgo()) / 24.0) >= 1.0) {
        ResetDailyVariable();
        CalendarDay::StoreToday(LastQuestTimeKey);
        lastTime = CalendarDay::TodayStamp();
    }
}

// Counters and claim flags must be cleared together: a flag left set would block that row or gift
// for the new day. Nothing is redrawn here, so the new state shows at the next UpdateUI.
void DailyQuestController::ResetDailyVariable() {
    SetAmountWinLevel(0);
    SetAmountPassLevel(0);
    SetAmountUseHint(0);
    SetTrophyPointEarned(0);
    SetTrophyPointClaim(0);
    for (DailyQuestItemView* row : quests)
        if (row) row->ResetQuest();
    for (DailyQuestTrophy* trophy : trophies)
        if (trophy) trophy->ResetTrophy();
}

// --- Counting and points ---

void DailyQuestController::TriggerQuestAmount(DailyQuestType type) {
    ApplyDayRule();
    switch (type) {
        case DailyQuestType::PassTheLevel:
            SetAmountPassLevel(AmountPassLevel() + 1);
            break;
        case DailyQuestType::UseTheHint:
            SetAmountUseHint(AmountUseHint() + 1);
            break;
        case DailyQuestType::WinTheGame:
            SetAmountWinLevel(AmountWinLevel() + 1);
            break;
        case DailyQuestType::LoginToTheGame:
            break;
    }
    UpdateRows();
    ShowHideNotification();
}

void DailyQuestController::AddTrophyPoints(int points) {
    // A negative value counts as 0, so a claim cannot lower the bar: 40 points plus -5 stays 40.
    SetTrophyPointEarned(TrophyPointEarned() + std::max(points, 0));
    UpdateTrophy();
    ShowHideNotification();
}

void DailyQuestController::UpdateRows() {
    for (DailyQuestItemView* row : quests)
        if (row) row->UpdateUI();
}

void DailyQuestController::UpdateTrophy() {
    for (DailyQuestTrophy* trophy : trophies)
        if (trophy) trophy->UpdateUI();
    // 35 points fill 0.35 of the bar; 120 points are clamped to 1, though the stored total keeps
    // the surplus.
    if (_trophyFillImage)
        _trophyFillImage->SetFillAmount(
            std::clamp(static_cast<float>(TrophyPointEarned()) / kFullTrophyBar, 0.0f, 1.0f));
}

// Rows answer from their cached count and trophies from the stored points, so call UpdateRows
// first when a count has changed.
bool DailyQuestController::IsClaimAvailable() const {
    for (const DailyQuestItemView* row : quests)
        if (row && row->CanClaim()) return true;
    for (const DailyQuestTrophy* trophy : trophies)
        if (trophy && trophy->CanClaim()) return true;
    return false;
}

// The badge follows what can be claimed: one left on after the last claim would send the player
// looking for nothing.
void DailyQuestController::ShowHideNotification() {
    SetShown(btnNotification, IsClaimAvailable());
}
