/*
 * Runs the daily reward popup: it works out which calendar cell is waiting, records claims and
 * hosts the quest tab. CheckRewards derives availableReward and lastReward from prefs, and the
 * cells copy both when UpdateCells refreshes them. A press goes from the cell to ClaimPrize here,
 * which stores the claim, and back to the cell, which grants the reward. The menu reaches the
 * popup through hooks in the UI's menuActions, set in Awake and cleared in OnDestroy.
 */
#include "meta/DailyReward.h"

#include <string>

#include "audio/SoundController.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Toggle.h"
#include "meta/CalendarDay.h"
#include "meta/DailyQuestController.h"
#include "meta/DailyRewardItem.h"
#include "meta/DailyViews.h"
#include "meta/UnlockRandomSkin.h"
#include "ui/UIController.h"
#include "ui/UIToggle.h"
#include "ui/UIWiring.h"

DailyReward* DailyReward::instance = nullptr;

// --- Lifecycle ---

void DailyReward::Awake() {
    BasePopup::Awake();
    if (!instance) instance = this;
    for (DailyRewardItem* cell : rewards)
        if (cell) cell->owner = this;
    OnButtonClick(btnClose, this, &DailyReward::OnClickClose);
    // The listeners and menu hooks may outlive the popup, so they hold a Ref and do nothing once
    // it is gone.
    engine::Ref<DailyReward> self(this);
    for (UIToggle* tab : toggles) {
        if (!tab || !tab->Toggle()) continue;
        tab->Toggle()->OnValueChanged().AddListener([self](bool isOn) {
            if (self) self->OnToggleChange(isOn);
        });
    }
    if (UI()) {
        MenuActions& actions = UI()->menuActions;
        actions.openDailyReward = [self] {
            if (self) self->OnOpen();
        };
        actions.checkDailyRewards = [self](bool isRunOnUpdate) {
            if (self) self->CheckRewards(isRunOnUpdate);
        };
    }
}

void DailyReward::Start() {
    // Must come before CheckRewards, which shows or hides this badge.
    btnNotification = FindMenuBadge(btnNotificationPath, "DailyReward");
    CheckRewards(false);
}

void DailyReward::OnDestroy() {
    if (instance == this) instance = nullptr;
    if (UI()) {
        UI()->menuActions.openDailyReward = nullptr;
        UI()->menuActions.checkDailyRewards = nullptr;
    }
    BasePopup::OnDestroy();
}

// --- The calendar rule ---

void DailyReward::CheckRewards(bool isRunOnUpdate) {
    if (!IsCheckDue(timeToShow, isRunOnUpdate, kCheckInterval)) return;
    lastReward = engine::Prefs::GetInt(LastRewardKey, 0);
    const int cells = static_cast<int>(rewards.size());
    CalendarDay::Read stored = CalendarDay::Load(LastRewardTimeKey);
    if (stored.state == CalendarDay::Stored::Absent) {
        availableReward = 1;
        ShowBadge(true);
    } else {
        if (stored.state == CalendarDay::Stored::Day) lastRewardTime = stored.stamp;
        const double hours = stored.HoursAgo();
        engine::LogInfo(" Last claim was " + std::to_string(static_cast<long long>(hours)) +
                        " hours ago.");
        // A stamp in the future gives negative hours and lands here too. Available equal to last
        // means that no cell waits.
        if (hours < 24.0) {
            availableReward = lastReward;
            ShowBadge(false);
        } else if (lastReward != cells && lastReward >= 0 && lastReward < cells) {
            // With 7 cells, a last claim of 3 made 30 hours ago opens cell 4.
            availableReward = lastReward + 1;
            ShowBadge(true);
            engine::LogInfo(" Available Reward " + std::to_string(availableReward) +
                            " Last Reward " + std::to_string(lastReward));
        } else {
            // The cycle's last cell was claimed (or the stored day lies outside this calendar).
            availableReward = 1;
            // Only the member is reset; the stored value changes at the next claim. In a calendar
            // of one cell, a last claim still reading 1 would make the new day 1 look claimed.
            lastReward = 0;
            ShowBadge(true);
        }
    }
    UpdateCells();
}

void DailyReward::ClaimPrize(const DailyRewardItem& cell) {
    // availableReward stays above 0 after a claim, so this test does not stop a repeat. The caller
    // must do that, as DailyRewardItem::ClaimPrize does by comparing its day with lastReward.
    if (availableReward > 0) {
        engine::LogInfo(" Reward [" + cell.DisplayText() + "] Claimed!");
        // The stored day is availableReward; the cell passed in serves only the log line.
        engine::Prefs::SetInt(LastRewardKey, availableReward);
        CalendarDay::StoreToday(LastRewardTimeKey);
        lastRewardTime = CalendarDay::TodayStamp();
        lastReward = engine::Prefs::GetInt(LastRewardKey, 0);
        // lastReward now equals availableReward, so this refresh turns the cell's button off.
        UpdateCells();
        PlayClip(&SoundController::buttonDailyBonusCollect);
    } else {
        engine::LogError("Error! The player is trying to claim the same reward twice.");
    }
    ShowBadge(false);
}

void DailyReward::UpdateCells() {
    for (DailyRewardItem* cell : rewards)
        if (cell) cell->UpdateUI();
}

void DailyReward::ShowBadge(bool isShown) {
    SetShown(btnNotification, isShown);
}

// --- Popup ---

bool DailyReward::IsCalendarTabOn() const {
    return !toggles.empty() && toggles[0] && toggles[0]->Toggle() && toggles[0]->Toggle()->IsOn();
}

// The argument is ignored: the tabs refresh themselves, and the quests are recounted only while
// their tab is visible.
void DailyReward::OnToggleChange(bool) {
    for (UIToggle* tab : toggles)
        if (tab) tab->OnToggleChange();
    if (quests && quests->GetGameObject().ActiveInHierarchy()) quests->Init();
}

void DailyReward::OnOpen() {
    OpenWithCloseButton(*this, btnClose, kCloseButtonDelay);
    // The tabs join their group only once the body is shown, so they are set after the open.
    for (size_t i = 0; i < toggles.size(); ++i)
        if (toggles[i]) toggles[i]->IsOn(i == 0);
    OnToggleChange(true);
    CheckRewards(false);
    // Runs even while the quest tab is hidden, so a new day is applied and the tab's badge is
    // right from the start.
    if (quests) quests->Init();
    if (unlockRandomSkin) unlockRandomSkin->TryGetRandomSkin();
    PlayClip(&SoundController::popupDailyBonusShow);
}

void DailyReward::OnClickClose() {
    // A second press during the closing animation would otherwise start another close.
    if (!isActive || isClosing) return;
    // The back button comes through here as well, so it also collects the waiting cell, but not
    // from the quest tab.
    if (IsCalendarTabOn()) {
        for (DailyRewardItem* cell : rewards)
            if (cell && cell->day == availableReward && cell->day != lastReward)
                cell->ClaimPrizeWhenClose();
    }
    OnClose(nullptr);
}

void DailyReward::OnClose(Callback<> nextAction) {
    BasePopup::OnClose(std::move(nextAction));
}

// Without a quest controller the event is dropped.
void DailyReward::TriggerQuestAmount(DailyQuestType type) {
    if (quests) quests->TriggerQuestAmount(type);
}
